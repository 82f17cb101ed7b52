#pragma once

#include <memory>
#include <vector>

#include "platform/audio/SampleSource.h"

namespace qb {

/// Moves through a recording at the mixer's rate, once or round and round from its start offset.
class Playhead {
public:
    Playhead(std::unique_ptr<SampleSource> source, double startMs, int loops);

    /// Frames left, at the mixer's rate.
    std::int64_t remaining() const { return total_ - played_; }

    /// Milliseconds from the beginning of the recording.
    double position() const;

    /// Gives the frames that come next, without moving on.
    void peek(std::span<StereoFrame> frames);
    void advance(std::int64_t frames) { played_ += frames; }

    /// Goes no further, and lets go of the recording.
    void finish();

private:
    void fillWindow(std::int64_t begin, std::int64_t end);

    std::unique_ptr<SampleSource> source_;
    std::int64_t rate_;
    std::int64_t start_;       ///< In the recording's frames.
    std::int64_t passLength_;  ///< In the recording's frames.
    std::int64_t passes_;
    std::int64_t total_;
    std::int64_t played_ = 0;

    // Decoded frames, numbered as if the passes lay end to end: resampling sees no seam.
    std::vector<StereoFrame> window_;
    std::int64_t windowBegin_ = 0;
};

}  // namespace qb
