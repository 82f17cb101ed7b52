/*
 * Takes a rat through an outing: the free clip plays forwards, canCatch_ holds for one second,
 * then the same clip runs backwards and is put away. Caught breaks into that second and shows the
 * caught clip instead.
 */
#include "app/games/AcornScramble/Rat.h"

#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr double kFps = 36;
constexpr double kCatchSeconds = 1;

}  // namespace

Rat::Rat(const Clips& clips, const std::string& freeFrames, const std::string& caughtFrames)
    : free_(addChild(clips.once(freeFrames, kFps))),
      caught_(addChild(clips.once(caughtFrames, kFps))) {
    free_->visible = caught_->visible = false;
    free_->addEventListener(Event::COMPLETE, this, &Rat::CheckRat);
    caught_->addEventListener(Event::COMPLETE, this, &Rat::CheckCaughtRat);
}

void Rat::Go() {
    if (!isOut()) replay(*free_);
}

void Rat::CheckRat() {
    // The direction tells whether the clip has ended inside the pipe or fully out.
    if (free_->backwards()) {
        putAway(*free_);
    } else {
        canCatch_ = true;
        tweens().delayedCall(kCatchSeconds, this, &Rat::Hide);
    }
}

void Rat::Hide() {
    canCatch_ = false;
    free_->setBackwards(true);
}

void Rat::Caught() {
    canCatch_ = false;
    // A Hide left pending could cut short the rat's next outing.
    tweens().killDelayedCallsTo(this, &Rat::Hide);
    putAway(*free_);
    replay(*caught_);
}

}  // namespace qb::slingshot
