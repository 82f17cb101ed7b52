/*
 * Resamples a recording to the mixer's rate. The position is a whole count of mixer frames, from
 * which the place in the recording is worked out afresh, so no rounding error builds up. `peek`
 * has `fillWindow` decode the frames it needs and draws curves through them; `advance` then moves
 * the count.
 */
#include "platform/audio/Playhead.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace qb {
namespace {

constexpr std::int64_t kMixRate = Mixer::kSampleRate;

// Any more could overflow the frame counts, and nobody listens that long.
constexpr int kMaxPasses = 1'000'000;

// 500 ms at 48000 Hz is frame 24000. A negative time or one that is not a number gives 0, one past
// the end gives the length.
std::int64_t frameAt(double ms, const SampleSource& source) {
    const double frame = ms > 0 ? ms * source.sampleRate() / 1000 : 0;
    return std::llround(std::min(frame, static_cast<double>(source.length())));
}

/// The Catmull-Rom curve between `b` and `c`.
float interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

// The total rounds up so that the tail is not cut: 100 frames at 48000 Hz make 91.875, hence 92.
Playhead::Playhead(std::unique_ptr<SampleSource> source, double startMs, int loops)
    : source_(std::move(source)),
      rate_(source_->sampleRate()),
      start_(frameAt(startMs, *source_)),
      passLength_(source_->length() - start_),
      passes_(std::clamp(loops, 1, kMaxPasses)),
      total_((passLength_ * passes_ * kMixRate + rate_ - 1) / rate_) {}

double Playhead::position() const {
    const std::int64_t frame = played_ * rate_ / kMixRate;
    // At the very end the remainder would be 0 and point back to the start. The test also keeps an
    // empty pass from dividing by zero.
    const std::int64_t inPass = frame < passLength_ * passes_ ? frame % passLength_ : passLength_;
    return static_cast<double>(start_ + inPass) * 1000 / static_cast<double>(rate_);
}

void Playhead::peek(std::span<StereoFrame> frames) {
    std::int64_t time = played_ * rate_;
    // The curve needs one frame before and two after each point; the end is exclusive, hence 3.
    fillWindow(time / kMixRate - 1, (time + std::ssize(frames) * rate_) / kMixRate + 3);
    for (StereoFrame& frame : frames) {
        const StereoFrame* at = &window_[time / kMixRate - windowBegin_];
        // At 22050 Hz, mixer frame 3 lies at 66150 / 44100: frame 1, with `t` at 0.5.
        const float t = static_cast<float>(time % kMixRate) / kMixRate;
        frame = {interpolate(at[-1].left, at[0].left, at[1].left, at[2].left, t),
                 interpolate(at[-1].right, at[0].right, at[1].right, at[2].right, t)};
        time += rate_;
    }
}

void Playhead::finish() {
    total_ = played_;
    source_.reset();
    // A fresh vector gives the memory back, where `clear` would keep the capacity.
    window_ = std::vector<StereoFrame>();
}

void Playhead::fillWindow(std::int64_t begin, std::int64_t end) {
    const auto stale = std::clamp<std::int64_t>(begin - windowBegin_, 0, std::ssize(window_));
    window_.erase(window_.begin(), window_.begin() + stale);
    windowBegin_ = begin;

    // Frames still held are not decoded again: after -1 to 258, a window from 255 keeps four and
    // goes on at 259. Frames before 0 stay silent, as do those after the last pass.
    std::int64_t next = std::max<std::int64_t>(begin + std::ssize(window_), 0);
    if (end - begin > std::ssize(window_)) window_.resize(end - begin);
    end = std::min(end, passLength_ * passes_);
    while (next < end) {
        const std::int64_t inPass = next % passLength_;
        // Stops at the seam: in passes of 100, frames 95 to 109 are read as 5 and then 10 from the
        // start offset.
        const std::int64_t count = std::min(end - next, passLength_ - inPass);
        source_->read(start_ + inPass, std::span(window_).subspan(next - begin, count));
        next += count;
    }
}

}  // namespace qb
