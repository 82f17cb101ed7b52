#pragma once

#include "bake/picture/Render.h"
#include "bake/plan/Step.h"

namespace bake {

/// What a picture is called when it is only another step's input.
inline constexpr const char* kInputPicture = "picture.png";

Step drawStep(const Drawing& drawing, Size size, const std::string& file = kInputPicture);

}  // namespace bake
