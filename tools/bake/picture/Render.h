#pragma once

#include "bake/picture/Image.h"
#include "bake/svg/Expand.h"

namespace bake {

Size scaledSize(const Drawing& drawing, double scale = 1);

/// Stretches the drawing to fill `size`.
Image render(const Drawing& drawing, Size size);

}  // namespace bake
