/*
 * Checks how words are turned into upper-case keys without punctuation, and how a list of word
 * widths is laid out on up to four centred lines.
 */
#include <gmock/gmock.h>

#include "app/scenes/Pages/Story.h"
#include "app/scenes/Pages/WordLayout.h"

namespace qb {
namespace {

TEST(StoryWords, ClipKeysLosePunctuationButKeepApostrophes) {
    EXPECT_EQ(clipKey("well-known, "), "WELLKNOWN");
    EXPECT_EQ(clipKey("wasn't"), "WASN'T");
    EXPECT_EQ(clipKey("\"Easy!\""), "EASY");
    EXPECT_EQ(clipKey("so:;?."), "SO");
}

TEST(StoryWords, FillUpToFourCentredLines) {
    struct Case {
        const char* what;
        std::vector<double> widths;
        std::vector<std::optional<Point>> corners;
    };
    const auto at = [](double x, double y) { return Point{x, y}; };
    // Lines are centred on x = 697.5: 100 and 65 make 165, so the first word starts at 697.5 -
    // 82.5 = 615. Lines are 30 apart, and the first sits at 60, 50, 40 and 40 for one to four
    // lines. A line of 665 fits and one of 765 does not; a word without a place gets nullopt.
    const std::vector<Case> cases{
        {"no words", {}, {}},
        {"one line", {100, 65}, {at(615, 60), at(715, 60)}},
        {"a line stays narrower than the column", {665, 100}, {at(365, 50), at(647.5, 80)}},
        {"a closed line takes no short word",
         {465, 665, 445, 20},
         {at(465, 40), at(365, 70), at(465, 100), at(910, 100)}},
        {"the last line takes one after a word that found no room",
         {665, 665, 665, 645, 200, 20},
         {at(365, 40), at(365, 70), at(365, 100), at(365, 130), std::nullopt, at(1010, 130)}},
        {"a word too wide closes nothing",
         {100, 765, 65},
         {at(615, 60), std::nullopt, at(715, 60)}},
    };
    for (const Case& test : cases) EXPECT_EQ(PositionWords(test.widths), test.corners) << test.what;
}

}  // namespace
}  // namespace qb
