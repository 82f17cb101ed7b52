/*
 * Maps names to sounds and keeps a channel for every play it starts, so that later calls can reach
 * all plays of a name. The mute flag is kept here as well as in the channels, because plays that
 * start later have to take it on.
 */
#include "platform/audio/SoundManager.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace qb {

void SoundManager::addSound(std::string_view name, Ref<Sound> sound) {
    // A null sound becomes the empty one, so the name counts as added and `playSound` need not
    // check.
    sounds_[std::string(name)] = sound ? std::move(sound) : make<Sound>();
}

bool SoundManager::soundIsAdded(std::string_view name) const {
    return sounds_.contains(name);
}

void SoundManager::playSound(std::string_view name, double volume, int loops) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) {
        logError("No sound is registered as \"" + std::string(name) + '"');
        return;
    }
    // Ended plays leave the list only here, which keeps it from growing with each play.
    std::erase_if(plays_, [](const Play& play) { return !play.channel.playing(); });

    // The device may take samples at any moment, so a muted sound has to start out silent.
    SoundChannel channel = found->second->play(0, loops, muted_ ? 0 : volume);
    // Mute comes before volume: the other way round, a muted sound could be heard in between.
    channel.setMuted(muted_);
    channel.setVolume(volume);
    plays_.push_back({found->first, std::move(channel)});
}

bool SoundManager::soundIsPlaying(std::string_view name) const {
    return std::ranges::any_of(
        plays_, [name](const Play& play) { return play.name == name && play.channel.playing(); });
}

void SoundManager::stopSound(std::string_view name) {
    for (Play& play : plays_) {
        if (play.name == name) play.channel.stop();
    }
}

void SoundManager::stopAllSounds() {
    for (Play& play : plays_) play.channel.stop();
}

void SoundManager::tweenVolume(std::string_view name, double volume, double seconds) {
    for (Play& play : plays_) {
        if (play.name == name) play.channel.fadeTo(volume, seconds);
    }
}

void SoundManager::muteAll(bool muted) {
    muted_ = muted;
    for (Play& play : plays_) play.channel.setMuted(muted);
}

}  // namespace qb
