/*
 * Fills the physics world with static boxes and turns a pull into a launch velocity. Each box has
 * a contact group that selects Round's handler and a name by which that handler tells them apart.
 */
#include "app/games/AcornScramble/StreetWorld.h"

#include <array>

namespace qb::slingshot {
namespace {

constexpr Point kGravity{0, 60};
constexpr double kUnitsPerMetre = 70;
constexpr double kFriction = 0.1;

constexpr Point kLaunchPoint{425, 450};
constexpr double kPullPerSpeed = 6;

struct Wall {
    Rect box;
    const char* name = "";
    bool sensor = false;
};

// Unnamed boxes count as buildings in Round. The sewer lies below the gap between the roads, and
// as a sensor it reports an acorn without stopping it.
constexpr auto kWalls = std::to_array<Wall>({
    {{0, 740, 670, 20}, kLeftRoad},
    {{820, 740, 500, 20}, kRightRoad},
    {{360, 700, 40, 40}},  // the block at the foot of the crates
    {{1200, 0, 20, 768}},  // the building behind the pipes
    {{660, 760, 170, 40}, kSewer, true},
});

}  // namespace

Point launchVelocity(Point from) {
    // Letting go at 305, 570 gives (120, -120) / 6, so 20 to the right and 20 upwards.
    return (kLaunchPoint - from) / kPullPerSpeed;
}

StreetWorld::StreetWorld() : PhysicsWorld(kGravity, kUnitsPerMetre) {
    slowMotion = 2;
    for (const auto& [box, name, sensor] : kWalls) {
        addStaticBox(
            box,
            {.name = name, .contactGroup = kWallGroup, .friction = kFriction, .sensor = sensor});
    }
    for (const auto& [name, box] : {kTopTarget, kMiddleTarget, kBottomTarget}) {
        addStaticBox(box, {.name = name, .contactGroup = kTargetGroup, .friction = kFriction});
    }
}

}  // namespace qb::slingshot
