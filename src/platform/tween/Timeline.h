#pragma once

#include <memory>

#include "platform/tween/Tween.h"

namespace qb {

/// Tweens that run one after the other, at a speed that can change while they run.
class Timeline {
public:
    /// Takes a tween or delayed call that has just been made; its delay counts from the end of
    /// the one before.
    void append(Tween& tween) {
        tween.delay(seconds_).timeScale_ = timeScale_;
        seconds_ = tween.totalSeconds() - tween.elapsed_;
    }

    double timeScale() const { return *timeScale_; }
    void setTimeScale(double scale) { *timeScale_ = scale; }

private:
    std::shared_ptr<double> timeScale_ = std::make_shared<double>(1);
    double seconds_ = 0;
};

}  // namespace qb
