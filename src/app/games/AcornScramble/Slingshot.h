#pragma once

#include "app/games/AcornScramble/Acorn.h"
#include "app/games/AcornScramble/Clips.h"
#include "app/games/AcornScramble/Trajectory.h"
#include "platform/events/Signal.h"

namespace qb::slingshot {

/// The squirrel and his tail, which holds an acorn while a finger aims it.
class Slingshot : public Sprite {
public:
    Slingshot(const Clips& clips, Ref<Trajectory> trajectory);

    Signal<const Ref<Acorn>&> shot;

    void spin();

    /// Brings an acorn to the tail; once it is there it can be shot.
    void load(Ref<Acorn> acorn);

private:
    void CanShoot() { canShoot_ = true; }
    void PullBack(const TouchEvent& event);
    void aim(Point finger);
    void release();
    void swingBack();

    Ref<MovieClip> squirrel_;
    Ref<MovieClip> tail_;
    Ref<Trajectory> trajectory_;
    Ref<Acorn> currentNut_;
    bool canShoot_ = false;
    Ref<const Touch> dragging_;
    Point lastTouch_;
};

}  // namespace qb::slingshot
