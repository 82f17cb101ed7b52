/*
 * Takes the tweens through each tick: waits out the delay, reads the start values, applies the
 * current ones and runs the callbacks. A tween that ends or is killed is just marked over and
 * stays in the list until advanceTime sweeps it after the loop, so callbacks can kill tweens while
 * the loop runs. fieldHolders_ maps a field's address to the started tween that writes it; the
 * entry goes when that tween drops the property.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <utility>

#include "platform/base/FrameClock.h"

namespace qb {

Tween& TweenEngine::to(Borrowed<DisplayObject> object, double seconds,
                       const DisplayValues& values) {
    return create(object.get(), seconds).also(object, values);
}

Tween& TweenEngine::to(Borrowed<const Owner> target, double seconds) {
    return create(target.get(), seconds);
}

// Tweens lie behind pointers, so the returned reference outlives growth of the list.
Tween& TweenEngine::create(const Owner* target, double seconds) {
    return *tweens_.emplace_back(std::make_unique<Tween>(target, seconds, overshoot_));
}

template <class Test>
void TweenEngine::dropProperties(Tween& tween, Test test) {
    const auto dropped = std::erase_if(tween.properties_, [&](const Tween::Property& property) {
        if (!test(property)) return false;
        const auto holder = fieldHolders_.find(property.address());
        // A tween that hasn't started may name a field that another one holds; that entry has to
        // stay.
        if (holder != fieldHolders_.end() && holder->second == &tween) fieldHolders_.erase(holder);
        return true;
    });
    if (dropped > 0 && tween.properties_.empty()) tween.over_ = true;
}

// Runs no completion. The mark is set here as well, since a tween without properties drops none.
void TweenEngine::finish(Tween& tween) {
    dropProperties(tween, [](const Tween::Property&) { return true; });
    tween.over_ = true;
}

void TweenEngine::killTweensOf(Borrowed<const Owner> target) {
    if (!target.get()) return;
    const Lifetime lifetime = target->lifetime();
    for (const auto& tween : tweens_) {
        if (tween->properties_.empty() && tween->target_ == lifetime) finish(*tween);
        // A tween with properties loses just those of this target and goes on with the others.
        dropProperties(*tween, [&](const auto& property) { return property.target == lifetime; });
    }
}

void TweenEngine::killCalls(const Callback<>& like) {
    for (const auto& tween : tweens_) {
        if (tween->target_ == Lifetime() && tween->onComplete_.isSameAs(like)) finish(*tween);
    }
}

void TweenEngine::killAll() {
    for (const auto& tween : tweens_) {
        if (!tween->survivesKillAll_) finish(*tween);
    }
}

void TweenEngine::clear() {
    fieldHolders_.clear();
    // The list is emptied before the old tweens are destroyed, so anything their destruction sets
    // off finds it empty.
    std::exchange(tweens_, {});
}

void TweenEngine::setPaused(bool paused) {
    for (const auto& tween : tweens_) tween->paused_ = paused;
}

void TweenEngine::advanceTime(double seconds) {
    // By index, and only those that exist now: callbacks add to the list.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // What one call drops goes before the next, and with it all that its parts had scheduled.
        const DeferredFree deferred;
        advance(*tweens_[i], seconds);
    }
    const DeferredFree deferred;
    std::erase_if(tweens_, [](const auto& tween) { return tween->over_; });
}

void TweenEngine::advance(Tween& tween, double seconds) {
    if (tween.over_) return;
    if (tween.lapsed()) return finish(tween);
    if (tween.paused_) return;

    const double scale = tween.timeScale_ ? *tween.timeScale_ : 1;
    tween.elapsed_ += seconds * scale;
    if (tween.elapsed_ < -kTimeTolerance) return;
    if (!tween.started_) start(tween);

    const double late = tween.elapsed_ - tween.totalSeconds();
    const bool atEnd = late >= -kTimeTolerance;
    tween.apply(atEnd);
    tween.onUpdate_();
    // The update callback may have killed the tween, and then its completion must not run.
    if (!atEnd || tween.over_) return;

    finish(tween);
    // Divided by the scale, lateness on the tween's clock becomes engine seconds: 0.02 at double
    // speed is 0.01.
    overshoot_ = std::clamp(late / scale, 0.0, seconds);
    tween.onComplete_();
    overshoot_ = 0;
}

void TweenEngine::start(Tween& tween) {
    tween.started_ = true;
    for (Tween::Property& property : tween.properties_) {
        if (!property.target.alive()) continue;
        property.from = property.real ? *property.real : *property.whole;

        const void* address = property.address();
        const auto holder = fieldHolders_.find(address);
        if (holder != fieldHolders_.end() && holder->second != &tween) {
            dropProperties(*holder->second,
                           [address](const auto& other) { return other.address() == address; });
        }
        // Dropping the old holder's property erased the entry, so it is looked up afresh, not
        // through holder.
        fieldHolders_[address] = &tween;
    }
}

}  // namespace qb
