/*
 * Steps a nut through its flight without a game, handing it the strips of backpack and bag
 * directly. A step judges the place where the nut is, then moves it, and gives the outcome. The
 * tests cover the edges of the strips, a bounce, and the way down the wall at the right.
 */
#include <gtest/gtest.h>

#include "app/games/SquirrelBounce/NutFlight.h"
#include "platform/base/FrameClock.h"

namespace qb {
namespace {

using enum NutFlight::Outcome;

constexpr NutFlight::Strips kStrips{.backpack = {600, 500, 86, 10}, .goal = {1020, 540, 133, 5}};

NutFlight walnutAt(Point position) {
    return {.nutType = kWalnut, .size = {40, 60}, .position = position, .velocity = {90, 300}};
}

TEST(NutFlight, MeetsWhatLiesBelowAndToTheRightOfItsCentre) {
    // The nut counts as a box of its full size that starts at its centre. At y 439 it reaches 499,
    // just short of the backpack at 500; turned by 90 degrees, only 40 counts and 441 reaches 481.
    // At scale 1.2 the height is 60 * 1.44 = 86.4, so 414 reaches 500.4.
    const struct {
        const char* what;
        Point position;
        double scale;
        double rotation;
        NutFlight::Outcome outcome;
    } cases[] = {
        {"just above the backpack", {620, 439}, 1, 0, Flying},
        {"on the backpack", {620, 441}, 1, 0, Bounced},
        {"at its left end", {561, 460}, 1, 0, Bounced},
        {"past its right end", {687, 460}, 1, 0, Flying},
        {"on its side, and so less tall", {620, 441}, 1, 90, Flying},
        {"on a phone, where the scale counts twice", {620, 414}, 1.2, 0, Bounced},
        {"in the bag's mouth", {1100, 490}, 1, 0, Scored},
        {"short of the bag", {970, 490}, 1, 0, Flying},
        {"on the ground", {800, 641}, 1, 0, Missed},
        {"on the ground by the wall", {1160, 641}, 1, 0, Missed},
    };
    for (const auto& [what, position, scale, rotation, outcome] : cases) {
        NutFlight nut = walnutAt(position);
        nut.scale = scale;
        nut.rotation = rotation;
        EXPECT_EQ(nut.step(kFrameSeconds, kStrips), outcome) << what;
    }
}

TEST(NutFlight, ABounceRepeatsTheThrowAndSpinGoesBySteps) {
    NutFlight nut = walnutAt({620, 450});
    nut.rotationDirection = 1;
    ASSERT_EQ(nut.step(0.1, kStrips), Bounced);
    // The hit is found at 450 and the new velocity is used in the same step: 9 to the right and 35
    // up.
    EXPECT_EQ(nut.position, (Point{629, 415}));
    nut.step(0.3, kStrips);
    EXPECT_EQ(nut.rotation, 10);
}

TEST(NutFlight, EveryKindThatFliesTooFarSinksDownTheWallIntoTheBag) {
    for (const NutType& type : kNutTypes) {
        NutFlight nut{.nutType = type, .size = {40, 60}, .position = {1100, 300}};
        while (nut.step(kFrameSeconds, kStrips) == Flying) {
        }
        // The loop drops the outcome that ended it, so one more step asks for it again.
        EXPECT_EQ(nut.step(kFrameSeconds, kStrips), Scored) << type.picture;
        EXPECT_NEAR(nut.position.x, 1151, 1.5);
        EXPECT_NEAR(nut.velocity.y, 200, 10);
    }
}

}  // namespace
}  // namespace qb
