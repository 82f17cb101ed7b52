/*
 * Checks the app's small value helpers: angles, rounding, random numbers, texts, names that end in
 * an index, and lists of controls. Several tests are tables of cases that one loop compares, so a
 * new case needs only a new row.
 */
#include <numbers>
#include <set>

#include <gmock/gmock.h>

#include "app/core/Utils.h"
#include "app/core/UtilsControls.h"
#include "app/core/UtilsGeometry.h"
#include "app/core/UtilsNumbers.h"
#include "app/core/UtilsText.h"
#include "app/utils/MathHelpers.h"
#include "platform/base/Random.h"
#include "platform/display/Sprite.h"

namespace qb::Utils {
namespace {

TEST(UtilsValues, TurnsTakeTheShorterWay) {
    // 730 is two whole turns and 10 more, so the difference is 10. At exactly 180 both ways are
    // equally long, and the direction is 1.
    const std::tuple<double, double, double, int> cases[] = {{10, 30, 20, 1},  {30, 10, 20, -1},
                                                             {350, 10, 20, 1}, {10, 350, 20, -1},
                                                             {0, 730, 10, 1},  {0, 180, 180, 1}};
    for (const auto& [from, to, difference, direction] : cases) {
        EXPECT_EQ(angleDiff(from, to), difference) << from << " to " << to;
        EXPECT_EQ(turnDirection(from, to), direction) << from << " to " << to;
    }
}

TEST(UtilsValues, Numbers) {
    constexpr double pi = std::numbers::pi;
    // fixAngle corrects by one turn at most, so 800 gives 440, and 360 stays. DistanceTwoPoints
    // takes both x first: (1, 2) to (4, 6) is 5. fix2dec cuts toward zero, but 0.29 must not slip
    // to 0.28, although 0.29 * 100 falls just short of 29 in a double. With its limits swapped,
    // Clamp gives the last one, here 0.
    const std::pair<double, double> cases[] = {
        {fixAngle(360), 360},
        {fixAngle(800), 440},
        {fixAngle(-10), 350},
        {toDegrees(-pi / 2), 270},
        {toRadians(-180), pi},
        {pointAngle({1, 1}, {1, 5}), 90},
        {pointAngle({1, 1}, {2, 0}), 315},
        {MathHelpers::PointDirection(1, 1, 2, 0), 315},
        {MathHelpers::DistanceTwoPoints(1, 4, 2, 6), 5},
        {fix2dec(1.239), 1.23},
        {fix2dec(-1.239), -1.23},
        {fix2dec(0.29), 0.29},
        {Clamp(7, 0, 5), 5},
        {Clamp(-1, 0, 5), 0},
        {Clamp(3, 5, 0), 0},
    };
    for (const auto& [made, expected] : cases) EXPECT_DOUBLE_EQ(made, expected);
    EXPECT_THAT(adjustArray<int>({1, 5}), testing::ElementsAre(0, 4));
}

TEST(UtilsValues, RandomWholeNumbersIncludeBothEnds) {
    const RandomSource random(1);
    for (const auto draw : {getRandomInt, MathHelpers::randomIntRange}) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(draw(-1, 2));
        EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    }
}

TEST(UtilsValues, Texts) {
    // The sign counts toward zeroPad's width. Amounts are rounded to cents before the cents are
    // dropped: 1.999 becomes 2.00 and then $2, while 1.6 stays 1.60 and gives $1.
    const std::pair<std::string, std::string> cases[] = {
        {filterString("¿Qué? \"It's\", ¡a-ha!.\r\n¢"), "Qué Its aha¢"},
        {zeroPad(7, 3), "007"},
        {zeroPad(-7, 3), "-07"},
        {zeroPad(1234, 3), "1234"},
        {formatCurrency(0.05), "$0.05"},
        {formatCurrency(123456), "$123,456.00"},
        {formatCurrency(-999999.999), "-$1,000,000.00"},
        {formatCurrency(1234.5, false, true, false), "1234.50"},
        {formatCurrency(1.6, true, false), "$1"},
        {formatCurrency(1.999, true, false), "$2"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(UtilsValues, AnIndexEndsTheNameOfTheTargetOrItsParent) {
    const auto parent = make<Sprite>();
    const auto child = parent->add<Sprite>();
    // The digits have to end the name: tab1x has none there, so the parent's row3 decides. With
    // none in either name the result is empty.
    const std::tuple<std::string, std::string, std::optional<int>> cases[] = {
        {"tab112", "row3", 12},
        {"tab0", "row3", 0},
        {"7", "row3", 7},
        {"tab1x", "row3", 3},
        {"", "row", {}}};
    for (const auto& [own, parents, index] : cases) {
        child->name = own;
        parent->name = parents;
        Event event(Event::COMPLETE);
        child->dispatchEvent(event);
        EXPECT_EQ(GetIndex(event), index) << own;
    }
}

// Appends each call to a string shared with its fellows, so the order across several controls can
// be read. It holds only a reference, so the string has to outlive it.
struct Reporter : IControllable {
    Reporter(std::string& calls, std::string name) : calls(calls), name(std::move(name)) {}

    bool isInitialized() const override { return true; }
    bool isPaused() const override { return false; }
    bool isRunning() const override { return false; }
    void Destroy() override { calls += name + ".Destroy "; }
    void Pause() override { calls += name + ".Pause "; }
    void Reset() override { calls += name + ".Reset "; }
    void Resume() override { calls += name + ".Resume "; }
    void Start() override { calls += name + ".Start "; }
    void Stop() override { calls += name + ".Stop "; }

    std::string& calls;
    std::string name;
};

TEST(UtilsValues, ControlsAreCalledLastToFirst) {
    std::string calls;
    Controls controls{make<Reporter>(calls, "a"), nullptr, make<Reporter>(calls, "b")};
    for (const auto call :
         {startControls, pauseControls, resumeControls, stopControls, resetControls}) {
        call(controls);
        // A null list is accepted without a call, just as the null entry between a and b is passed
        // over.
        call(nullptr);
    }
    destroyControls(controls);
    destroyControls(nullptr);

    EXPECT_EQ(calls,
              "b.Start a.Start b.Pause a.Pause b.Resume a.Resume b.Stop a.Stop b.Reset a.Reset "
              "b.Destroy a.Destroy ");
    EXPECT_TRUE(controls.empty());
}

}  // namespace
}  // namespace qb::Utils
