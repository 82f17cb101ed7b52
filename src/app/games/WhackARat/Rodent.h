#pragma once

#include "app/games/WhackARat/WhackRound.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/AnimationClock.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Signal.h"

namespace qb {

/// A rat or the heroine, which rises out of its can as soon as it is made.
class Rodent : public MovieClip {
public:
    Rodent(RodentType type, const AssetManager& assets, AnimationClock& clock);

    const RodentType rodentType;
    bool isHeroine() const { return rodentType == RodentType::Tovra; }

    Signal<> hit;
    Signal<> winced;  ///< the heroine, a moment after she was hit
    Signal<> fled;    ///< its time is up; it stays until it is told to `duck`
    Signal<> gone;

    /// From now on it can be hit, until it flees.
    void StartFleeTimer(double seconds);
    void duck();
    /// Jeers from its can after the game has ended.
    void bob();

private:
    void Hit();
    void flee();
    void stopAnswering();
    void reel();
    void reeled();
    void squash();
    void wince();
    void leave();

    AnimationClock& clock_;
    int currentLoops_ = 0;
};

}  // namespace qb
