#pragma once

#include "app/games/AcornScramble/Clips.h"
#include "platform/display/Sprite.h"

namespace qb::slingshot {

/// Fidgets on the roof until it is scared, then flies across the street and comes back.
class Pigeon : public Sprite {
public:
    explicit Pigeon(const Clips& clips);

    bool canScare() const { return perched_->visible; }
    Point centre() const { return position() + Point{width(), height()} / 2; }

    void TakeOff();

private:
    void RandomTwitch();
    void SwitchAnimations();
    void ReverseFlight() { flying_->setBackwards(!flying_->backwards()); }
    void MoveToLand();
    void Land();
    void Sit();

    Ref<MovieClip> perched_;
    Ref<MovieClip> liftOff_;
    Ref<MovieClip> flying_;
};

}  // namespace qb::slingshot
