#pragma once

#include "bake/sound/Sound.h"

namespace bake {

struct Speech {
    Sound sound;
    std::vector<double> starts;  ///< When each blank-separated word begins, in seconds.
};

/// Has Festival, set up by the Scheme in `voice`, say each text. Starting it takes longer than
/// speaking, hence the list. Each result is levelled and has no silence to speak of at either end.
std::vector<Speech> speak(const std::string& voice, const std::vector<std::string>& texts);

}  // namespace bake
