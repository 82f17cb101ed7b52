/*
 * Looks up a sound's level at the moment it is played, so a changed setting counts from the next
 * play on.
 */
#include "app/games/GameRules.h"

#include "app/Pellmark.h"
#include "platform/audio/SoundManager.h"

namespace qb {
namespace {

double levelOf(Volume volume) {
    switch (volume) {
        case Volume::Music: return Pellmark::musicVolume;
        case Volume::Voice: return Pellmark::voiceVolume;
        case Volume::Effects: return Pellmark::soundVolume;
        case Volume::Quiet: return 0.3;
        // Leaves the switch for the level of 1 below.
        case Volume::Full: break;
    }
    return 1;
}

}  // namespace

void GameSound::play() const {
    sounds().playSound(name, levelOf(volume), loops);
}

}  // namespace qb
