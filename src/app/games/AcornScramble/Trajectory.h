#pragma once

#include "app/games/AcornScramble/Clips.h"
#include "platform/display/Sprite.h"
#include "platform/physics/PhysicsWorld.h"

namespace qb::slingshot {

/// The dotted preview of a shot, which wears down as the player gets good.
class Trajectory : public Sprite {
public:
    Trajectory(const Clips& clips, PhysicsWorld& world);

    /// Flies a probe from the point and leaves a dot at each step.
    void plot(Point from);

    void show();
    void fadeLater();

    /// Bursts the last two dots; later previews are that much shorter.
    void shatter();

private:
    void burst(Point where);

    Clips clips_;
    PhysicsWorld& world_;
    Texture dot_;
    int trajectoryLength_ = 50;
};

}  // namespace qb::slingshot
