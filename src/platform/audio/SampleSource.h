#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace qb {

/// One moment of sound; full scale is -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// A recording that is decoded as it is heard. It is read on the sound device's thread.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    virtual int sampleRate() const = 0;

    /// In frames.
    virtual std::int64_t length() const = 0;

    /// Decodes from frame `first` on. What cannot be decoded is left as it was in `frames`.
    virtual void read(std::int64_t first, std::span<StereoFrame> frames) = 0;
};

}  // namespace qb
