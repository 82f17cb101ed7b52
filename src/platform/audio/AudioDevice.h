#pragma once

#include <cstdint>

namespace qb {

class Mixer;

/// The loudspeaker: while it is open, a thread of its own draws on the mixer.
/// When there is none to open, the host keeps sounds on time with `Mixer::skip`.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return id_ != 0; }

private:
    std::uint32_t id_;
};

}  // namespace qb
