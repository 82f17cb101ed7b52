#pragma once

#include <mutex>
#include <string>

#include "platform/audio/Playhead.h"

namespace qb {

/// One play of a recording, shared by the mixer and the `SoundChannel`s that steer it.
/// Safe on any thread.
class Voice {
public:
    Voice(std::string name, Playhead playhead, double volume);

    const std::string& name() const { return name_; }
    bool ended() const;
    bool paused() const;
    double position() const;

    void stop();
    void setPaused(bool paused);
    void setMuted(bool muted);
    void fadeTo(double volume, double seconds);

    /// Adds the next frames to interleaved stereo samples.
    void mixInto(std::span<float> interleaved);
    void skip(std::int64_t frames);

private:
    /// A straight line from one gain to another, in frames.
    struct Fade {
        float from = 0;
        float to = 0;
        std::int64_t length = 0;
        std::int64_t done = 0;

        float gainIn(std::int64_t frames) const;
    };

    std::int64_t playable(std::int64_t wanted) const;
    void advance(std::int64_t frames);

    const std::string name_;
    mutable std::mutex mutex_;
    Playhead playhead_;
    Fade fade_;
    bool paused_ = false;
    bool muted_ = false;
};

}  // namespace qb
