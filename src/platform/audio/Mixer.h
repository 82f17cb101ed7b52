#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SampleSource.h"
#include "platform/audio/SoundChannel.h"
#include "platform/base/Service.h"

namespace qb {

/// Sums everything that plays into one stereo signal. Sounds move on only through `mix` or `skip`,
/// so they follow whichever clock drives the mixer. Safe on any thread.
class Mixer : public Service<Mixer> {
public:
    static constexpr int kSampleRate = 44100;

    ~Mixer();

    /// 0 and 1 `loops` both play once; every pass begins at `startMs`.
    SoundChannel play(std::string name, std::unique_ptr<SampleSource> source, double startMs,
                      int loops, double volume);

    /// Fills the buffer with what comes next: left, right, left, right, each within -1 to 1.
    void mix(std::span<float> interleaved);

    /// Lets time pass without decoding anything.
    void skip(int sampleFrames);

    /// The names of the recordings that are running, oldest first.
    std::vector<std::string> playing() const;

private:
    void dropEnded();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace qb
