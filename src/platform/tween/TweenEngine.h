#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/Service.h"
#include "platform/tween/Tween.h"

namespace qb {

/// Runs all tweens and delayed calls, in creation order, whether or not the GPU stage runs.
///
///     tweens().to(logo, 0.5, {.y = 0, .alpha = 1}).delay(2).onComplete(this, &Menu::ready);
///     tweens().to(this, 0.3).field(score_, 120).ease(Ease::Linear).onUpdate(this, &Hud::show);
///     tweens().delayedCall(3, this, &BookPage::BeginNarration);
///
/// A tween reads its start values when its delay is over, and then takes its fields over from other
/// tweens; one that loses them all is killed. It lapses with its target.
class TweenEngine : public Service<TweenEngine> {
public:
    Tween& to(Borrowed<DisplayObject> object, double seconds, const DisplayValues& values);
    Tween& to(Borrowed<const Owner> target, double seconds);

    template <class O, class F>
    Tween& delayedCall(double seconds, O* owner, F function) {
        return create(nullptr, 0).delay(seconds).onComplete(owner, function);
    }

    /// A kill runs no completion, even one that was due later in the same tick.
    void killTweensOf(Borrowed<const Owner> target);
    template <class O, class Method>
    void killDelayedCallsTo(O* owner, Method method) {
        killCalls(Callback<>(owner, method));
    }
    void killAll();

    /// Pauses those that exist now, not later ones. One resume undoes any number of pauses.
    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }

    void advanceTime(double seconds);
    bool idle() const { return tweens_.empty(); }

    /// Forgets every tween, with all that its callbacks hold. Not for use inside a tick.
    void clear();

private:
    Tween& create(const Owner* target, double seconds);
    void killCalls(const Callback<>& like);
    void setPaused(bool paused);
    void advance(Tween& tween, double seconds);
    void start(Tween& tween);
    void finish(Tween& tween);
    template <class Test>
    void dropProperties(Tween& tween, Test test);

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<const void*, Tween*> fieldHolders_;

    // How late the running completion is. What it schedules starts that far in, so chains of
    // calls do not drift.
    double overshoot_ = 0;
};

inline TweenEngine& tweens() {
    return TweenEngine::current();
}

}  // namespace qb
