#pragma once

#include "platform/display/Bitmap.h"

/// Images at another size: scaled as a whole, or stretched in nine slices.
namespace qb::clsSupport {

BitmapData ResizeBitmapData(const BitmapData& image, int newWidth, int newHeight, bool smoothing);

/// Gives the bitmap a new image. The factors are the new size over the size that the bitmap shows.
void ResizeBitmap(Bitmap& bitmap, int newWidth, int newHeight, bool smoothing);

/// The source's quarters in the corners, and its middle row and column stretched between them.
BitmapData CreateDialogBitmapData(const BitmapData& source, int width, int height);

/// The same into the target's image, or into a new one if that has another size.
void CreateDialogBackground(Bitmap& target, const BitmapData& source, int width, int height);

}  // namespace qb::clsSupport
