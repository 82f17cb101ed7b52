#pragma once

#include <string>

#include "platform/tween/Tween.h"

/// Short cuts to the runtime's tweens, memory and sound.
namespace qb::Utils {

/// Pauses a tween that has not ended yet, and drops its completion.
void killTween(Tween& tween);

/// The process's private memory, in megabytes.
double getMemory();

/// Loads a recording of the asset tree, plays it once and lets it go.
void playSound(const std::string& path, double volume);

}  // namespace qb::Utils
