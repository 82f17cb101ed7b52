#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

/// Display objects drawn into images: as they are, highlighted, or to see whether they touch.
namespace qb::clsSupport {

/// An area of an object, given in its own coordinates.
BitmapData capture(DisplayObject& object, const Rect& area);

/// Writes the pixels into the target's image if that has their size, else gives it a new one.
void showIn(Bitmap& target, const BitmapData& pixels);

/// The sprite's scroll rectangle, which is the window that its mask leaves open. Without a mask,
/// an area of the sprite's size that starts at its origin.
BitmapData CreateBitmapDataFromSprite(Sprite& sprite);

/// The same into the target. A null sprite clears it, and makes it 1024 x 768 if it has no image.
void DrawSpriteIntoBitmap(Bitmap& target, Borrowed<Sprite> sprite);

/// The image beneath its own silhouette in a colour.
BitmapData CreateHighlightedImage(const BitmapData& image, Rgb color, double alpha);

/// The same for a sprite, drawn over the target's image if that has the sprite's size.
void CreateHighlightedImageFromSprite(Bitmap& target, Sprite& sprite, Rgb color, double alpha,
                                      bool smoothing);

/// Whether there is a pixel of the stage at which neither sprite is fully transparent.
bool DoSpritesIntersect(Sprite& first, Sprite& second, const DisplayObject& stage);

}  // namespace qb::clsSupport
