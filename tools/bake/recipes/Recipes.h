#pragma once

#include "bake/plan/Line.h"
#include "bake/plan/Step.h"

namespace bake {

using Steps = std::vector<Step>;

// Each turns one kind of manifest line into the steps whose files go into the asset tree.
// content/README.md describes the lines.

Steps planPictures(const Line& line);
Steps planAtlas(const Line& line);
Steps planCopy(const Line& line);
Steps planFont(const Line& line);
Steps planSpeech(const Line& line);
Steps planMusic(const Line& line);
Steps planEffect(const Line& line);
Steps planStory(const Line& line);
Steps planColoring(const Line& line);
Steps planVideo(const Line& line);

}  // namespace bake
