/*
 * Checks helpers that work on plain values and need no app: angles and points, random choice,
 * clock texts, string handling and the merging of dictionaries. Most tests are tables of inputs
 * and results, with the odd inputs, such as empty, negative or equal values, next to the ordinary
 * ones.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/support/Chance.h"
#include "app/support/Dictionaries.h"
#include "app/support/Geometry.h"
#include "app/support/Strings.h"
#include "platform/base/Log.h"

namespace qb::clsSupport {
namespace {

TEST(SupportValues, AnglesRunClockwiseFromStraightUp) {
    // The point comes first and the centre, (5, 5), last. Since y grows downwards, (5, 0) lies
    // straight above and gives 0, and (9, 5) gives 90. A point on the centre itself also gives 0.
    const std::pair<Point, double> cases[] = {{{5, 0}, 0},   {{9, 5}, 90},  {{5, 9}, 180},
                                              {{0, 5}, 270}, {{4, 4}, 315}, {{5, 5}, 0}};
    for (const auto& [point, angle] : cases) {
        EXPECT_DOUBLE_EQ(GetDegreesBetweenCoords(point.x, point.y, 5, 5), angle);
        EXPECT_DOUBLE_EQ(ToDegrees(GetRadiansBetweenCoords(point.x, point.y, 5, 5)), angle);
    }
}

TEST(SupportValues, PointsOnLinesAndCurves) {
    EXPECT_EQ(GetDistanceBetweenCoords(1, 2, 4, 6), 5);
    EXPECT_EQ(GetMidPointBetweenCoords(1, 2, 5, 10), (Point{3, 6}));
    EXPECT_EQ(GetPointOnLineFromCoordsPercentage(1, 2, 5, 10, 0.25), (Point{2, 4}));
    // The distance may pass the second point: the direction is (3, 4) / 5, and ten steps from (1,
    // 2) lead to (7, 10).
    EXPECT_EQ(GetPointOnLineFromCoords(1, 2, 4, 6, 10), (Point{7, 10}));
    EXPECT_EQ(GetPointOnLine2D(10, 0, 3), 7);
    EXPECT_EQ(GetPointOnLine2D(10, 10, 3), 10);

    // The lines count as endless, so they meet at (4, 5), beyond the points that define them.
    // Parallel lines give nullopt.
    EXPECT_EQ(GetIntersectionPointFromCoords(0, 1, 1, 2, 4, 0, 4, 1), (Point{4, 5}));
    EXPECT_EQ(GetIntersectionPointFromCoords(0, 0, 1, 1, 0, 3, 2, 5), std::nullopt);

    // Step 1 of 4 is t = 0.25, with the weights 27, 27, 9 and 1 out of 64. The third argument
    // pulls next to the start: y = 1 + 64 * 27 / 64 = 28, and x = 64 * (9 + 1) / 64 = 10.
    EXPECT_EQ(GetBezierPoint({0, 1}, {64, 1}, {0, 65}, {64, 1}, 4, 1), (Point{10, 28}));
    EXPECT_EQ(GetBezierPoint({0, 1}, {64, 1}, {0, 65}, {64, 1}, 4, 4), (Point{64, 1}));

    const Point points[] = {{1, 1}, {1, 2}, {1, 2}};
    EXPECT_EQ(GetIndexOfPointInVector({1, 2}, points), 1);
    EXPECT_EQ(GetIndexOfPointInVector({2, 1}, points), -1);
}

TEST(SupportValues, ChanceReachesEveryOutcome) {
    const RandomSource random(1);
    std::set<double> whole;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        whole.insert(randomEX(-1, 1));
        // RandomizeArray() empties the vector it is given, so each round needs a new one. Three
        // values have 3 * 2 * 1 = 6 orders.
        std::vector array{1, 2, 3};
        orders.insert(RandomizeArray(array));
        ASSERT_TRUE(array.empty());
    }
    EXPECT_EQ(whole, (std::set<double>{-1, 0, 1}));
    EXPECT_EQ(orders.size(), 6);
    EXPECT_THAT(orders, testing::Each(testing::UnorderedElementsAre(1, 2, 3)));
    // With a third argument the result may have decimals; without it, the range -1 to 1 gave whole
    // numbers, both ends included.
    EXPECT_NE(std::fmod(randomEX(0, 5, 2), 1), 0);
    EXPECT_EQ(randomEX(2.5, 2.5), 2.5);
}

TEST(SupportValues, ClockTexts) {
    // Fractions are dropped and negative times become zero. Minutes appear even at zero unless
    // padMinutes is off, but hours, real or padded, bring them back: 3600 gives "1:00:00".
    const std::tuple<double, ClockStyle, std::string> cases[] = {
        {65.9, {}, "1:05"},
        {5, {}, "0:05"},
        {-5, {}, "0:00"},
        {3725, {}, "1:02:05"},
        {3600, {.padMinutes = false}, "1:00:00"},
        {5, {.padMinutes = false}, "5"},
        {60, {.padMinutes = false}, "1:00"},
        {5, {.padMinutes = false, .useDoubleDigits = true}, "05"},
        {65, {.useDoubleDigits = true}, "01:05"},
        {5, {.padMinutes = false, .padHours = true}, "0:00:05"},
        {3725, {.useDoubleDigits = true, .separator = "."}, "01.02.05"},
    };
    for (const auto& [seconds, style, text] : cases) EXPECT_EQ(SecToTime(seconds, style), text);
}

TEST(SupportValues, Texts) {
    // The capture must exist before the table is built, because the calls inside the table do the
    // logging.
    LogCapture log;
    // Search and replacement are taken literally, and replaced text is not searched again.
    // padLeft() counts characters, not bytes, and adds the whole filler until the length is
    // reached, so "ab" may overshoot: 4 becomes 5.
    const std::pair<std::string, std::string> cases[] = {
        {replace("a|b$ a|b$ ab", "a|b$", "$&"), "$& $& ab"},
        {replace("aaa", "a", "aa"), "aaaaaa"},
        {replace("abc", "", "x"), "abc"},
        {padLeft("é", "·", 3), "··é"},
        {padLeft("7", "ab", 4), "abab7"},
        {padLeft("7", "", 4), "7"},
        {padLeft("long", "0", -1), "long"},
        {trim(" \t a b\r\n"), "a b"},
        {trim("  "), ""},
        {uintToRGB(0xFF000A0B), "0x000A0B"},
        {uintToARGB(0x80010203, false), "01020380"},
        {detail::escapePattern("a.[\\^"), "a\\.\\[\\\\^"},
        {detail::_quote('"') + detail::_quote('x') + detail::_quote('\n'), "\\\"\\n"},
        {detail::_swapCase("é") + detail::_swapCase("B") + detail::_swapCase("1"), "Éb1"},
        {detail::_upperCase("q"), "Q"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
    EXPECT_THAT(log.traces, testing::ElementsAre("cap latter q"));
}

TEST(SupportValues, SyncingChangesOnlyKnownKeysAtAnyDepth) {
    Dictionary source{{"kept", 1.0},
                      {"list", List{1.0}},
                      {"plain", true},
                      {"nested", Dictionary{{"a", 1.0}, {"b", 2.0}}}};
    // The second argument is changed in place. Nested dictionaries are merged key by key, so "b"
    // survives and "z" is ignored, whereas a list is replaced whole and a plain value may even
    // become a dictionary.
    SyncDictionaries({{"unknown", 9.0},
                      {"list", List{2.0, 3.0}},
                      {"plain", Dictionary{{"c", 4.0}}},
                      {"nested", Dictionary{{"a", 5.0}, {"z", 9.0}}}},
                     source);
    EXPECT_TRUE(source == (Dictionary{{"kept", 1.0},
                                      {"list", List{2.0, 3.0}},
                                      {"plain", Dictionary{{"c", 4.0}}},
                                      {"nested", Dictionary{{"a", 5.0}, {"b", 2.0}}}}));
}

}  // namespace
}  // namespace qb::clsSupport
