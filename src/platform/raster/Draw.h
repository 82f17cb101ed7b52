#pragma once

#include <optional>

#include "platform/geom/Matrix.h"
#include "platform/raster/BitmapData.h"
#include "platform/raster/ColorTransform.h"

namespace qb {

enum class BlendMode {
    Normal,
    Erase,  ///< Takes the source's alpha away from the target's. An opaque target is unchanged.
};

struct DrawOptions {
    /// From the source's pixels to the target's.
    Matrix matrix;
    bool smoothing = false;
    ColorTransform colorTransform;
    BlendMode blend = BlendMode::Normal;

    /// The only part of the target that may change.
    std::optional<IntRect> clip;

    /// Draws only this part of the source, as if it were the whole.
    std::optional<IntRect> sourceArea;

    /// A stencil laid on the target at `maskPosition`: its alpha multiplies what is drawn, and
    /// nothing is drawn beyond its edges.
    const BitmapData* mask = nullptr;
    IntPoint maskPosition;
};

/// Draws one buffer into another, or into itself.
void drawBitmap(BitmapData& target, const BitmapData& source, const DrawOptions& options = {});

}  // namespace qb
