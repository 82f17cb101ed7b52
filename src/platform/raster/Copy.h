#pragma once

#include "platform/raster/BitmapData.h"

namespace qb {

struct CopyOptions {
    /// Blends over what is there, in place of replacing it.
    bool mergeAlpha = false;

    /// Its alpha multiplies the copy's; beyond its edges that alpha is 0.
    const BitmapData* alphaMask = nullptr;

    /// The point of the mask that lies over the top-left corner of the copied area.
    IntPoint maskPoint;
};

/// Copies `area` of `source` so that its top-left corner lands on `at`. What lies outside either
/// buffer is left out, and the two may be the same buffer.
void copyPixels(BitmapData& target, const BitmapData& source, const IntRect& area, IntPoint at,
                const CopyOptions& options = {});

enum class Channel { Blue, Green, Red, Alpha };

/// As `copyPixels`, for one channel of the colours as they are when not premultiplied.
void copyChannel(BitmapData& target, const BitmapData& source, const IntRect& area, IntPoint at,
                 Channel from, Channel to);

/// A new buffer of the area's size. Beyond the source it is clear, or black for an opaque source.
BitmapData crop(const BitmapData& source, const IntRect& area);

}  // namespace qb
