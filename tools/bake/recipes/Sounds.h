#pragma once

#include "bake/plan/Line.h"
#include "bake/plan/Step.h"

namespace bake {

/// What a sound is called when it is only another step's input.
inline constexpr const char* kInputSound = "sound.pcm";

std::string readVoice(const Line& line);

/// Mixes <say>, <synth>, <notes> and <tune> lines, each at its time. With a `length`, looping tunes
/// fill it and fade out at its end, and speech must be over by then.
Step mixStep(const std::vector<Line>& lines, double length = 0);

}  // namespace bake
