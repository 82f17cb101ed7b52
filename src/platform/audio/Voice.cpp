/*
 * Runs one play: its place in the recording, its fade, and whether it is paused or muted. The
 * mixer's calls and the channels' calls meet at the voice's mutex. `mixInto` works block by block,
 * asking `playable` how much may sound, peeking at those frames and then advancing playhead and
 * fade together.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace qb {
namespace {

constexpr std::int64_t kBlockFrames = 512;

/// Holds a volume to 0..1; one that is not a number is silence.
float gainOf(double volume) {
    return volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

}  // namespace

// From 0 to 1 over 44100 frames, frame 22050 has gain 0.5. A length of 0 returns the target at
// once and never reaches the division.
float Voice::Fade::gainIn(std::int64_t frames) const {
    if (done + frames >= length) return to;
    return from + (to - from) * static_cast<float>(done + frames) / static_cast<float>(length);
}

Voice::Voice(std::string name, Playhead playhead, double volume)
    : name_(std::move(name)), playhead_(std::move(playhead)), fade_{.to = gainOf(volume)} {}

bool Voice::ended() const {
    const std::lock_guard lock(mutex_);
    return playhead_.remaining() == 0;
}

bool Voice::paused() const {
    const std::lock_guard lock(mutex_);
    return paused_;
}

double Voice::position() const {
    const std::lock_guard lock(mutex_);
    return playhead_.position();
}

void Voice::stop() {
    const std::lock_guard lock(mutex_);
    playhead_.finish();
}

void Voice::setPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
}

void Voice::setMuted(bool muted) {
    const std::lock_guard lock(mutex_);
    muted_ = muted;
}

void Voice::fadeTo(double volume, double seconds) {
    const std::lock_guard lock(mutex_);
    // Starts at the gain reached so far, read from the old fade before it is replaced, so a fade
    // cut short does not jump.
    fade_ = {.from = fade_.gainIn(0),
             .to = gainOf(volume),
             .length = std::llround(seconds * Mixer::kSampleRate)};
}

void Voice::mixInto(std::span<float> interleaved) {
    const std::lock_guard lock(mutex_);
    std::array<StereoFrame, kBlockFrames> block;
    // A count of 0 ends the loop: the buffer is full, or the voice is paused or has ended.
    while (const auto count = playable(std::min(std::ssize(interleaved) / 2, kBlockFrames))) {
        // A muted voice skips the decoding but still advances, so its position and fade keep time.
        if (!muted_) {
            playhead_.peek(std::span(block).first(count));
            for (std::int64_t i = 0; i < count; ++i) {
                const float gain = fade_.gainIn(i);
                interleaved[2 * i] += block[i].left * gain;
                interleaved[2 * i + 1] += block[i].right * gain;
            }
        }
        advance(count);
        interleaved = interleaved.subspan(2 * count);
    }
}

void Voice::skip(std::int64_t frames) {
    const std::lock_guard lock(mutex_);
    advance(playable(frames));
}

// The caller must hold `mutex_`, here and in `advance`. A paused voice gets 0 frames, so its fade
// stands still too.
std::int64_t Voice::playable(std::int64_t wanted) const {
    return paused_ ? 0 : std::min(wanted, playhead_.remaining());
}

void Voice::advance(std::int64_t frames) {
    fade_.done += frames;
    playhead_.advance(frames);
    // Lets go of the recording at once, though a channel may hold the voice much longer.
    if (playhead_.remaining() == 0) playhead_.finish();
}

}  // namespace qb
