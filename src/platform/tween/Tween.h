#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Ease.h"

namespace qb {

/// Where a display object is to end up. What is left out is not touched.
struct DisplayValues {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

/// One change over time. Set it up in the statement that asks the engine for it; do not keep it.
class Tween {
public:
    Tween(const Owner* target, double seconds, double headStart);

    /// Adds a field of the target. An integer shows the value truncated.
    Tween& field(double& field, double to);
    Tween& field(int& field, double to);

    /// Moves another object in the same tween.
    Tween& also(Borrowed<DisplayObject> object, const DisplayValues& values);

    /// Bends the path of the first two fields, x and y, towards a Bezier control point.
    Tween& via(Point control);

    Tween& delay(double seconds);
    Tween& ease(Ease curve);

    /// Runs `repeats` more times, alternately back and forth.
    Tween& yoyo(int repeats);

    /// Leaves it out of `killAll`, for work that must finish whatever a scene does.
    Tween& surviveKillAll();

    /// Holds it until the next `resumeAll`.
    void pause() { paused_ = true; }
    void clearOnComplete() { onComplete_ = {}; }

    template <class O, class F>
    Tween& onUpdate(O* owner, F function) {
        onUpdate_ = {owner, function};
        return *this;
    }

    template <class O, class F>
    Tween& onComplete(O* owner, F function) {
        onComplete_ = {owner, function};
        return *this;
    }

private:
    friend class TweenEngine;
    friend class Timeline;

    struct Property {
        Lifetime target;
        double* real = nullptr;
        int* whole = nullptr;
        double from = 0;
        double to = 0;
        std::optional<double> control;

        const void* address() const { return real ? static_cast<void*>(real) : whole; }
    };

    double totalSeconds() const { return seconds_ * (repeats_ + 1); }
    bool lapsed() const;
    void apply(bool atEnd);

    double elapsed_;  // negative during the delay
    double seconds_;
    int repeats_ = 0;
    Ease ease_ = Ease::QuadOut;
    bool started_ = false;
    bool paused_ = false;
    bool over_ = false;
    bool survivesKillAll_ = false;
    Lifetime target_;
    std::vector<Property> properties_;
    std::shared_ptr<const double> timeScale_;
    Callback<> onUpdate_;
    Callback<> onComplete_;
};

}  // namespace qb
