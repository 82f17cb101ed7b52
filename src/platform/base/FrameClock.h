#pragma once

#include <cstdint>

#include "platform/base/Service.h"

namespace qb {

inline constexpr int kFrameRate = 60;
inline constexpr double kFrameSeconds = 1.0 / kFrameRate;

/// Sums of sixtieths fall a hair short of round times; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-6;

/// The app's only clock. It counts frames, so a run without a display repeats exactly.
class FrameClock : public Service<FrameClock> {
public:
    void advance(std::int64_t frames = 1) { frames_ += frames; }
    std::int64_t frames() const { return frames_; }
    std::int64_t milliseconds() const { return frames_ * 1000 / kFrameRate; }

private:
    std::int64_t frames_ = 0;
};

/// The millisecond timer: time since launch, which runs on while tweens are paused.
inline std::int64_t getTimer() {
    return FrameClock::current().milliseconds();
}

}  // namespace qb
