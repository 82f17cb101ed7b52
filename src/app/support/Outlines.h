#pragma once

#include "platform/raster/BitmapData.h"

namespace qb::clsSupport {

/// The source over a soft outline, in a new image that is `strokeSize` larger on every side.
/// With `knockout` only the outline is left.
BitmapData CreateBitmapDataGlow(const BitmapData& source, int strokeSize = 2,
                                Rgb strokeColor = kWhite, bool knockout = false,
                                bool smoothing = false, double strength = 10);

}  // namespace qb::clsSupport
