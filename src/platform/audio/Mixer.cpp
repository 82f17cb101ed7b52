/*
 * Holds one voice per play and moves them all on under a single mutex. `play` adds from the
 * caller's side, while `mix` and `skip` walk the list and then drop what has ended. Each voice
 * locks itself inside the mixer's lock, in that order.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/audio/Voice.h"

namespace qb {

Mixer::~Mixer() {
    // Channels may outlive the mixer; an unstopped voice would tell them it was playing for ever.
    for (const auto& voice : voices_) voice->stop();
}

SoundChannel Mixer::play(std::string name, std::unique_ptr<SampleSource> source, double startMs,
                         int loops, double volume) {
    auto voice = std::make_shared<Voice>(std::move(name),
                                         Playhead(std::move(source), startMs, loops), volume);
    const std::lock_guard lock(mutex_);
    voices_.push_back(voice);
    return SoundChannel(std::move(voice));
}

void Mixer::mix(std::span<float> interleaved) {
    std::ranges::fill(interleaved, 0.0f);
    const std::lock_guard lock(mutex_);
    if (voices_.empty()) return;
    for (const auto& voice : voices_) voice->mixInto(interleaved);
    // Only the finished sum is clamped: 0.8 + 0.8 - 0.8 gives 0.8, but clamping after each voice
    // would give 0.2.
    for (float& sample : interleaved) sample = std::clamp(sample, -1.0f, 1.0f);
    dropEnded();
}

void Mixer::skip(int sampleFrames) {
    const std::lock_guard lock(mutex_);
    for (const auto& voice : voices_) voice->skip(sampleFrames);
    dropEnded();
}

std::vector<std::string> Mixer::playing() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& voice : voices_) {
        if (!voice->ended() && !voice->paused()) names.push_back(voice->name());
    }
    return names;
}

void Mixer::dropEnded() {
    std::erase_if(voices_, [](const auto& voice) { return voice->ended(); });
}

}  // namespace qb
