#pragma once

#include <optional>

#include "platform/raster/BitmapData.h"
#include "platform/raster/Glow.h"
#include "platform/text/TextLayout.h"

namespace qb {

/// A laid-out text as pixels, cropped to its letters and their glow.
struct TextPicture {
    BitmapData pixels;
    Rect area;  ///< What the pixels cover, in the units of the layout's box.
};

/// Draws text set in an outline font at `scale` pixels a unit, or fewer if the picture would be too
/// large for a texture. Text in a bitmap font gives an empty picture.
TextPicture rasterise(const TextLayout& layout, double scale, Rgb color,
                      const std::optional<GlowFilter>& glow = {});

}  // namespace qb
