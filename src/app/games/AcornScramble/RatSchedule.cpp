/*
 * Runs two self-renewing timers that share ratDelay_: SendRat books its own successor, and
 * DecreaseRatDelay takes a second off the wait, from 8 down to 2, which takes 100 seconds from its
 * first call.
 */
#include "app/games/AcornScramble/RatSchedule.h"

#include "platform/base/Random.h"
#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr int kShortestDelay = 2;
constexpr double kTighteningSeconds = 20;

}  // namespace

void RatSchedule::StartRatInterference() {
    tweens().delayedCall(ratDelay_, this, &RatSchedule::SendRat);
}

void RatSchedule::SendRat() {
    // Needs at least one rat; a turn is lost if the one picked is already out.
    rats_[rng().below(static_cast<int>(rats_.size()))]->Go();
    StartRatInterference();
}

void RatSchedule::DecreaseRatDelay() {
    if (ratDelay_ <= kShortestDelay) return;
    --ratDelay_;
    tweens().delayedCall(kTighteningSeconds, this, &RatSchedule::DecreaseRatDelay);
}

}  // namespace qb::slingshot
