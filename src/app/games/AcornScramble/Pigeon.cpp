/*
 * Runs the pigeon as a cycle: TakeOff plays the lift-off clip and tweens it across the street,
 * MoveToLand jumps to a point above the perch, and Land lowers it until Sit. The visibility of the
 * perched clip doubles as the state that canScare reads.
 */
#include "app/games/AcornScramble/Pigeon.h"

#include "app/utils/MathHelpers.h"
#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr Point kPerch{1080, 20};
constexpr double kPerchedOffsetY = 35;
constexpr double kFarSideX = -100;
constexpr double kAboveStageY = -300;

}  // namespace

Pigeon::Pigeon(const Clips& clips)
    : perched_(addChild(clips.once("Pigeon_", 12))),
      liftOff_(addChild(clips.once("PIGEON_LIFT_", 24))),
      flying_(addChild(clips.once("PIGEON_FLY_", 24))) {
    moveTo(kPerch);
    perched_->y = kPerchedOffsetY;
    perched_->addEventListener(Event::COMPLETE, this, &Pigeon::RandomTwitch);
    liftOff_->addEventListener(Event::COMPLETE, this, &Pigeon::SwitchAnimations);
    // Each COMPLETE flips the direction, so the wings beat to and fro instead of halting on the
    // last frame.
    flying_->addEventListener(Event::COMPLETE, this, &Pigeon::ReverseFlight);
    Sit();
    RandomTwitch();
}

void Pigeon::RandomTwitch() {
    perched_->stop();
    tweens().delayedCall(MathHelpers::randomIntRange(1, 3), perched_.get(), &MovieClip::play);
}

void Pigeon::TakeOff() {
    perched_->visible = false;
    replay(*liftOff_);
    // From 1080 to -100 in 3 seconds is about 393 units a second.
    tweens().to(this, 3, {.x = kFarSideX}).onComplete(this, &Pigeon::MoveToLand);
}

void Pigeon::SwitchAnimations() {
    putAway(*liftOff_);
    replay(*flying_);
}

void Pigeon::MoveToLand() {
    moveTo({kPerch.x, kAboveStageY});
    Land();
}

void Pigeon::Land() {
    tweens().to(this, 1, {.y = kPerch.y}).onComplete(this, &Pigeon::Sit);
}

void Pigeon::Sit() {
    perched_->visible = true;
    putAway(*liftOff_);
    putAway(*flying_);
}

}  // namespace qb::slingshot
