#pragma once

#include "app/Pellmark.h"
#include "platform/audio/SoundManager.h"

/// The loop that plays through the splash, the menu and the lobby.
namespace qb::MenuMusic {

inline constexpr const char* kName = "Menu";

/// Lets it run on if it is playing, and else starts it from the beginning.
inline void play() {
    if (!sounds().soundIsPlaying(kName)) sounds().playSound(kName, Pellmark::musicVolume, 9999);
}

inline void stop() {
    sounds().stopSound(kName);
}

}  // namespace qb::MenuMusic
