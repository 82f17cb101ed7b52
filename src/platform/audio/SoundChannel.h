#pragma once

#include <memory>

namespace qb {

class Voice;

/// A handle on one play of a sound. Dropping it does not stop the sound. A default one stands for
/// nothing, and every call on it is harmless.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}

    /// True until the sound has ended or been stopped.
    bool playing() const;

    /// Milliseconds from the beginning of the recording; it stays where the sound stopped.
    double position() const;

    void stop();
    void setPaused(bool paused);

    /// A muted sound runs on unheard and keeps its volume.
    void setMuted(bool muted);

    void setVolume(double volume) { fadeTo(volume, 0); }
    void fadeTo(double volume, double seconds);

private:
    std::shared_ptr<Voice> voice_;
};

}  // namespace qb
