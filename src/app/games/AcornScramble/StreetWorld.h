#pragma once

#include "platform/physics/PhysicsWorld.h"

namespace qb::slingshot {

inline constexpr const char* kAcornGroup = "acorn";
inline constexpr const char* kWallGroup = "wall";
inline constexpr const char* kTargetGroup = "pointQuads";

inline constexpr const char* kLeftRoad = "floorLeft";
inline constexpr const char* kRightRoad = "floorRight";
inline constexpr const char* kSewer = "sewer";

/// The solid box in the mouth of a pipe.
struct Target {
    const char* name;
    Rect box;
};

inline constexpr Target kTopTarget{"tripple", {1095, 225, 10, 20}};
inline constexpr Target kMiddleTarget{"double", {1075, 350, 20, 30}};
inline constexpr Target kBottomTarget{"single", {1080, 490, 30, 40}};

/// Where an acorn can be pulled to.
inline constexpr Rect kAimingBox = Rect::fromEdges(260, 500, 345, 620);

/// In metres a second, for an acorn that is let go at a point.
Point launchVelocity(Point from);

/// The street as an acorn feels it: the road with its manhole, the obstacles and the targets.
class StreetWorld : public PhysicsWorld {
public:
    StreetWorld();
};

}  // namespace qb::slingshot
