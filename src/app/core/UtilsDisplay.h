#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

/// Turning display objects into bitmaps, and putting one object in the place of another.
/// An object is drawn in its own coordinates, times `scale`.
namespace qb::Utils {

/// The object's bounds in its own coordinates, grown by its filters.
Rect getDisplayObjectRect(const DisplayObject& object);

/// The source in the middle of a new bitmap, scaled to cover it or else to fit inside it.
Ref<Bitmap> scaleBitmap(const Bitmap& bitmap, int width, int height, bool scaleToFill = true);

/// All of `getDisplayObjectRect`, with its top-left corner at (0, 0).
BitmapData createContentBitmapData(DisplayObject& object, double scale = 1);
Ref<Bitmap> createContentBitmap(DisplayObject& object, double scale = 1);
Ref<Sprite> createContentBitmapSprite(DisplayObject& object, double scale = 1);

/// The picture lies round the sprite's origin as the content does round the object's.
Ref<Sprite> createShiftedBitmapSprite(DisplayObject& object, double scale = 1);

Ref<Bitmap> createCroppedBitmap(DisplayObject& object, const Rect& area, double scale = 1);
Ref<Sprite> createSprite(Ref<BitmapData> pixels);

/// Gives `replacement` the position, name, alpha and child index of `old`, which leaves its parent.
/// With `shift` it moves on to where a picture of `old` at that scale has its top-left corner.
void replaceDisplayObject(const Ref<DisplayObject>& replacement, DisplayObject& old,
                          double scale = 1, bool shift = true);

/// These replace an object with a picture of itself.
Ref<Bitmap> replaceDisplayObjectWithBitmap(DisplayObject& old, double scale = 1);
Ref<Sprite> replaceDisplayObjectWithSprite(DisplayObject& old, double scale = 1);

/// These replace it with a picture that was drawn earlier.
Ref<Bitmap> swapBitmap(Ref<BitmapData> pixels, DisplayObject& old, double scale = 1);
Ref<Sprite> swapSprite(Ref<BitmapData> pixels, DisplayObject& old, double scale = 1);

void ClearContainer(Sprite& container);

/// Saves an area of the object to storage as "CLASS_screenshot.png", and small as "CLASS.png".
void TakeScreenShot(DisplayObject& object, const Rect& area);

}  // namespace qb::Utils
