/*
 * Forwards each call to the voice that the mixer also holds, or does nothing without one.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Voice.h"

namespace qb {

bool SoundChannel::playing() const {
    return voice_ && !voice_->ended();
}

double SoundChannel::position() const {
    return voice_ ? voice_->position() : 0;
}

void SoundChannel::stop() {
    // The mixer drops the stopped voice at its next `mix` or `skip`.
    if (voice_) voice_->stop();
}

void SoundChannel::setPaused(bool paused) {
    if (voice_) voice_->setPaused(paused);
}

void SoundChannel::setMuted(bool muted) {
    if (voice_) voice_->setMuted(muted);
}

void SoundChannel::fadeTo(double volume, double seconds) {
    if (voice_) voice_->fadeTo(volume, seconds);
}

}  // namespace qb
