#pragma once

#include "platform/display/Bitmap.h"
#include "platform/raster/BitmapData.h"

/// Outlines and knock-outs. An outlined image is `strokeSize` larger than its source on every side.
namespace qb::clsSupport {

/// The source over a soft outline. With `knockout` only the outline is left.
BitmapData CreateBitmapDataGlow(const BitmapData& source, int strokeSize = 2,
                                Rgb strokeColor = kWhite, bool knockout = false,
                                bool smoothing = false, double strength = 10);

/// The same for an object with its filters, as the target's new image.
void CreateBitmapGlowFromObject(DisplayObject& object, Bitmap& target, int strokeSize = 2,
                                Rgb strokeColor = kWhite, bool knockOut = false,
                                bool smoothing = false);

struct StrokeOptions {
    int strokeSize = 2;
    Argb strokeColor = kWhite;  ///< An alpha, if it has one, fills the whole image behind.
    bool mergeSource = true;    ///< lays the source over the filled outline
    bool knockOut = false;      ///< erases the source's shape instead
    bool smoothing = false;
};

/// A hard outline with square corners.
BitmapData CreateBitmapDataStroke(const BitmapData& source, const StrokeOptions& options = {});

/// The same for an object, as the target's new image.
void CreateBitmapStrokeFromObject(DisplayObject& object, Bitmap& target,
                                  const StrokeOptions& options = {});

/// A copy of `primary` with the cutter's shape erased from its middle.
BitmapData KnockOutImage(const BitmapData& primary, const BitmapData& cutter,
                         bool smoothing = false);

/// The same in the bitmap's own image.
void KnockOutBitmapImage(Bitmap& bitmap, const BitmapData& cutter, bool smoothing = false);

}  // namespace qb::clsSupport
