/*
 * Copies decoded sound into the caller's buffer, block by block. Reading stops at the block that
 * reaches the end of the request, since the next read may need its remainder. Frames that no block
 * covers are left as they were.
 */
#include "platform/video/Soundtrack.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace qb {

Soundtrack::Soundtrack(const std::filesystem::path& file, double pictureSeconds)
    : track_(Track::open(file, Track::Kind::Sound)),
      sampleRate_(track_ ? static_cast<int>(track_->rate()) : Mixer::kSampleRate),
      length_(
          std::llround(std::max(pictureSeconds, track_ ? track_->seconds() : 0) * sampleRate_)) {
    if (track_) track_->copyTo(block_);
}

// A video plays once from its start, so reading only ever moves forward.
void Soundtrack::read(std::int64_t first, std::span<StereoFrame> frames) {
    if (!track_) return;
    const std::int64_t last = first + std::ssize(frames);
    while (true) {
        const std::int64_t begin = track_->position();
        const std::int64_t end = begin + std::ssize(block_);
        // For 512 frames from 1000 and a block of 1024 that starts at 1024, frames 24 to 511 are
        // filled from the block's start.
        for (std::int64_t i = std::max(first, begin); i < std::min(last, end); ++i) {
            frames[i - first] = block_[i - begin];
        }
        if (end >= last || !track_->next()) return;
        track_->copyTo(block_);
    }
}

}  // namespace qb
