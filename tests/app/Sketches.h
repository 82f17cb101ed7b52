#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/raster/Pixels.h"

namespace qb {

/// An unsmoothed bitmap of a sketch.
inline Ref<Bitmap> bitmapOf(const Sketch& rows) {
    auto bitmap = make<Bitmap>(make<BitmapData>(fromSketch(rows)));
    bitmap->smoothing = false;
    return bitmap;
}

/// A sprite that holds one, with its top-left corner at `corner`.
inline Ref<Sprite> spriteOf(const Sketch& rows, Point corner = {}) {
    auto sprite = make<Sprite>();
    sprite->addChild(bitmapOf(rows))->moveTo(corner);
    return sprite;
}

inline Sketch sketchOf(const Ref<DisplayObject>& bitmap) {
    return sketchOf(*dynamic_cast<const Bitmap&>(*bitmap).bitmapData());
}

}  // namespace qb
