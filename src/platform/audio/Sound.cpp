/*
 * Scans an MP3 once when it is loaded, then gives each play its own decoder over the same shared
 * bytes.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Mp3Source.h"

namespace qb {

Result<Ref<Sound>> Sound::fromMp3(std::string name, Bytes bytes) {
    auto file = Mp3File::scan(std::move(bytes));
    if (!file) return Error{file.error()};
    auto sound = make<Sound>();
    sound->name_ = std::move(name);
    sound->file_ = make<Mp3File>(std::move(*file));
    return sound;
}

double Sound::seconds() const {
    return file_ ? static_cast<double>(file_->length) / file_->sampleRate : 0;
}

SoundChannel Sound::play(double startMs, int loops, double volume) const {
    // The channel returned has no voice, so it reports that nothing is playing.
    if (!file_) return {};
    return Mixer::current().play(name_, std::make_unique<Mp3Source>(file_), startMs, loops, volume);
}

}  // namespace qb
