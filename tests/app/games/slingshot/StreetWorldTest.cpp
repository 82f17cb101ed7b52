/*
 * Fires acorns through the bare physics world, without a scene, from a lattice of points across
 * the aiming box. pipeHitFrom follows one shot and names the target it meets, and the test turns
 * the counts into the share of aims that hit each pipe.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/games/AcornScramble/StreetWorld.h"
#include "platform/display/Quad.h"

namespace qb::slingshot {
namespace {

/// The target that an acorn let go at the point first meets from the left, or "".
std::string pipeHitFrom(Point from) {
    // A world of its own for each shot keeps earlier acorns out of the way.
    StreetWorld world;
    const auto picture = make<Quad>(32, 32);
    picture->moveTo(from);
    world.addDynamicCircle(*picture, {.contactGroup = kAcornGroup})
        .setVelocity(launchVelocity(from));

    std::string hit;
    world.onBeginContact(kAcornGroup, kTargetGroup,
                         {&world, [&](PhysicsBody& acorn, PhysicsBody& target) {
                              // Contact from the right is ignored, so an acorn that comes back
                              // against a target does not count as a hit.
                              if (acorn.centre().x < target.centre().x) hit = target.name();
                          }});
    for (int frame = 0; frame < 180 && hit.empty(); ++frame) world.update();
    return hit;
}

TEST(StreetWorldTest, TheHigherThePipeTheFewerAimsHitIt) {
    std::map<std::string, double> hits;
    double aims = 0;
    for (int x = 0; x <= kAimingBox.width; x += 3) {
        for (int y = 0; y <= kAimingBox.height; y += 3) {
            // Shots that miss are counted under the empty name, so they add to the aims but to no
            // pipe.
            ++hits[pipeHitFrom({kAimingBox.x + x, kAimingBox.y + y})];
            ++aims;
        }
    }
    // The permitted ranges, 3.5 to 6.5, 8.5 to 11.5 and 15.5 to 18.5 percent, do not overlap, so
    // passing all three also proves the order of difficulty.
    EXPECT_NEAR(hits[kTopTarget.name] / aims, 0.05, 0.015);
    EXPECT_NEAR(hits[kMiddleTarget.name] / aims, 0.10, 0.015);
    EXPECT_NEAR(hits[kBottomTarget.name] / aims, 0.17, 0.015);
}

}  // namespace
}  // namespace qb::slingshot
