/*
 * Plays the life of one rat or heroine through chained tweens and delayed calls, and reports each
 * turn by signal. Once StartFleeTimer has run, either a tap or the timer ends its stay: a tap
 * leads through reel or squash to leave, while a flight is only reported and waits for duck. In
 * the end leave hides it before it dispatches gone.
 */
#include "app/games/WhackARat/Rodent.h"

#include <array>

#include "app/games/GameScene.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

// In the order of `RodentType`. The first frame is the idle one, and the rest show a hit.
constexpr std::array kFrames{"TOVRA_", "WAR_RAT03_", "WAR_RAT04_", "WAR_RAT01_"};
constexpr double FPS_RODENT = 18;
constexpr double kUp = -200;
constexpr double kDown = 0;

}  // namespace

Rodent::Rodent(RodentType type, const AssetManager& assets, AnimationClock& clock)
    : MovieClip(assets.getTextures(kFrames[static_cast<int>(type)]), FPS_RODENT),
      rodentType(type),
      clock_(clock) {
    tweens().to(this, 0.3, {.y = kUp}).ease(Ease::CubicIn);
}

void Rodent::StartFleeTimer(double seconds) {
    addEventListener(TouchEvent::BEGAN, this, &Rodent::Hit);
    tweens().delayedCall(seconds, this, &Rodent::flee);
}

void Rodent::duck() {
    tweens().to(this, 0.3, {.y = kDown}).ease(Ease::CubicOut).onComplete(this, &Rodent::leave);
}

void Rodent::bob() {
    tweens().to(this, 0.5, {.y = kDown}).ease(Ease::CubicIn).onComplete(this, [this] {
        tweens().to(this, 0.5, {.y = kUp}).ease(Ease::CubicIn).onComplete(this, &Rodent::bob);
    });
}

void Rodent::Hit() {
    stopAnswering();
    if (isHeroine()) {
        squash();
    } else {
        reel();
    }
    hit.dispatch();
}

void Rodent::flee() {
    stopAnswering();
    fled.dispatch();
}

// Both Hit and flee call this first, so a rodent dispatches either hit or fled, not both.
void Rodent::stopAnswering() {
    removeEventListener(TouchEvent::BEGAN, this, &Rodent::Hit);
    tweens().killDelayedCallsTo(this, &Rodent::flee);
}

void Rodent::reel() {
    playEffect("hitRat" + std::to_string(1 + rng().below(3)));
    removeFrameAt(0);
    addEventListener(Event::COMPLETE, this, &Rodent::reeled);
    clock_.add(this);
}

void Rodent::reeled() {
    // The first pass through the hit frames plays in place, the second during the descent. At 18
    // frames a second that pass needs nine frames to last the 0.5 s of the descent before leave
    // hides the rat.
    if (++currentLoops_ == 1) {
        tweens().to(this, 0.5, {.y = kDown});
    } else {
        pause();
        leave();
    }
}

void Rodent::squash() {
    playEffect("hitSquirrel");
    tweens().to(this, 0.2, {.scaleX = 1.05, .scaleY = 0.95}).ease(Ease::Linear);
    tweens()
        .to(this, 0.15, {.scaleX = 0.95, .scaleY = 1.05})
        .delay(0.2)
        .ease(Ease::Linear)
        .onComplete(this, &Rodent::wince);
}

void Rodent::wince() {
    removeFrameAt(0);
    tweens().to(this, 0.1, {.scale = 1}).ease(Ease::Linear);
    tweens().to(this, 0.5, {.y = kDown}).delay(1).ease(Ease::Linear);
    // From the tap on, 0.35 s go to the squash, 1 s to waiting and 0.5 s to sinking; leave comes
    // at 2.35 s, half a second after she is down.
    tweens().delayedCall(2, this, &Rodent::leave);
    winced.dispatch();
}

void Rodent::leave() {
    visible = false;
    gone.dispatch();
}

}  // namespace qb
