/*
 * Collects the settings of one change and writes its fields for a given moment. The setters just
 * store values; the engine then moves elapsed_ on, fills in the start values and calls apply. Each
 * property carries a lifetime and is skipped once that has ended.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace qb {

Tween::Tween(const Owner* target, double seconds, double headStart)
    : elapsed_(headStart), seconds_(seconds), target_(target ? target->lifetime() : Lifetime()) {}

Tween& Tween::field(double& field, double to) {
    properties_.push_back({.target = target_, .real = &field, .to = to});
    return *this;
}

Tween& Tween::field(int& field, double to) {
    properties_.push_back({.target = target_, .whole = &field, .to = to});
    return *this;
}

Tween& Tween::also(Borrowed<DisplayObject> object, const DisplayValues& values) {
    const auto add = [&](double& field, std::optional<double> to) {
        if (to) properties_.push_back({.target = object->lifetime(), .real = &field, .to = *to});
    };
    add(object->x, values.x);
    add(object->y, values.y);
    // A scale for one axis wins over the common one.
    add(object->scaleX, values.scaleX ? values.scaleX : values.scale);
    add(object->scaleY, values.scaleY ? values.scaleY : values.scale);
    add(object->rotation, values.rotation);
    add(object->alpha, values.alpha);
    return *this;
}

Tween& Tween::via(Point control) {
    assert(properties_.size() >= 2);
    properties_[0].control = control.x;
    properties_[1].control = control.y;
    return *this;
}

// Delays add up, since each moves the clock further below zero.
Tween& Tween::delay(double seconds) {
    elapsed_ -= seconds;
    return *this;
}

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::yoyo(int repeats) {
    repeats_ = repeats;
    return *this;
}

Tween& Tween::surviveKillAll() {
    survivesKillAll_ = true;
    return *this;
}

// Without properties there are two cases: a delayed call, made with no target, lapses when its
// callback is empty; any other tween lapses with its target.
bool Tween::lapsed() const {
    if (!properties_.empty()) {
        return std::ranges::none_of(properties_, &Lifetime::alive, &Property::target);
    }
    const bool isDelayedCall = target_ == Lifetime();
    return isDelayedCall ? !onComplete_ : !target_.alive();
}

void Tween::apply(bool atEnd) {
    // At the end the number of runs is taken as exact, which also keeps a tween of zero seconds
    // from dividing by zero.
    const double runs = atEnd ? repeats_ + 1 : std::max(elapsed_, 0.0) / seconds_;
    // Odd runs go backwards. With one repeat, 1.5 runs give run 1 and t from 0.5; at the end, 2
    // runs are held to run 1, so t is 0 and the field is back where it began.
    const int run = std::min(static_cast<int>(runs), repeats_);
    const double t = eased(ease_, run % 2 == 0 ? runs - run : 1 - (runs - run));

    for (const Property& property : properties_) {
        if (!property.target.alive()) continue;
        const double value = property.control
                                 ? std::lerp(std::lerp(property.from, *property.control, t),
                                             std::lerp(*property.control, property.to, t), t)
                                 : std::lerp(property.from, property.to, t);
        if (property.real) {
            *property.real = value;
        } else {
            *property.whole = static_cast<int>(value);
        }
    }
}

}  // namespace qb
