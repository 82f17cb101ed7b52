#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/FrameClock.h"

namespace qb {

/// Turns real time into logic frames: exactly sixty a second, however often it is asked.
class FramePacer {
public:
    static constexpr std::int64_t kMostFramesAtOnce = 6;

    struct Due {
        std::int64_t frames;
        std::int64_t skipped;  ///< beyond what a slow machine may catch up
    };

    /// `now` is in seconds since the loop began.
    Due take(double now) {
        const auto due = static_cast<std::int64_t>(now * kFrameRate + kTimeTolerance) - taken_;
        taken_ += due;
        const std::int64_t frames = std::min(due, kMostFramesAtOnce);
        return {frames, due - frames};
    }

    double nextFrameAt() const { return static_cast<double>(taken_ + 1) * kFrameSeconds; }

private:
    std::int64_t taken_ = 0;
};

}  // namespace qb
