/*
 * Draws display objects into images and builds on those images. captureUnder does the drawing for
 * plain captures, highlights and the overlap test alike. Functions with a target go through
 * imageOfSize, which keeps an image of the right size together with its old pixels, so each caller
 * decides whether to overwrite, clear or draw over them.
 */
#include "app/support/Captures.h"

#include <exception>

#include "app/core/App.h"
#include "platform/display/Rasteriser.h"
#include "platform/raster/Copy.h"

namespace qb::clsSupport {
namespace {

constexpr IntRect kBlankImage{0, 0, 1024, 768};

/// The target's image if it has that size, else a new, clear one.
BitmapData& imageOfSize(Bitmap& target, const IntRect& size) {
    if (const auto image = target.bitmapData(); !image || image->rect() != size) {
        target.setBitmapData(make<BitmapData>(size.width, size.height));
    }
    return *target.bitmapData();
}

/// An area of the space to which `matrix` takes the object.
BitmapData captureUnder(DisplayObject& object, const Matrix& matrix, const Rect& area) {
    const IntRect size = enclosingPixels({0, 0, area.width, area.height});
    BitmapData image(size.width, size.height);
    // The shift brings the area's corner to pixel 0, 0: with area.x at 30, what lies at 30 lands
    // in the first column.
    drawObject(image, object, {.matrix = matrix.then(Matrix::translation(-area.x, -area.y))});
    return image;
}

// Walks the size of the first image only, so the second must be at least as large. Any alpha above
// 0 counts.
bool shareAPixel(const BitmapData& a, const BitmapData& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (alphaOf(a.row(y)[x]) > 0 && alphaOf(b.row(y)[x]) > 0) return true;
        }
    }
    return false;
}

}  // namespace

BitmapData capture(DisplayObject& object, const Rect& area) {
    return captureUnder(object, {}, area);
}

void showIn(Bitmap& target, const BitmapData& pixels) {
    copyPixels(imageOfSize(target, pixels.rect()), pixels, pixels.rect(), {});
}

BitmapData CreateBitmapDataFromSprite(Sprite& sprite) {
    const auto& mask = sprite.mask();
    if (!mask) return capture(sprite, {0, 0, sprite.width(), sprite.height()});
    // A mask in the display tree is measured in the sprite's coordinates. One without a parent has
    // no place in the tree to convert from, so its own bounds are taken as they are.
    return capture(sprite, mask->parent() ? mask->boundsIn(sprite) : mask->bounds());
}

void DrawSpriteIntoBitmap(Bitmap& target, Borrowed<Sprite> sprite) {
    if (sprite.get()) return showIn(target, CreateBitmapDataFromSprite(*sprite));
    // Asking for the size that the image already has makes imageOfSize keep it, so only its pixels
    // change.
    const IntRect size = target.bitmapData() ? target.bitmapData()->rect() : kBlankImage;
    imageOfSize(target, size).fillRect(size, 0);
}

BitmapData CreateHighlightedImage(const BitmapData& image, Rgb color, double alpha) {
    BitmapData highlighted(image.width(), image.height());
    drawBitmap(highlighted, image);
    // The second pass lays the tint over the first. With an alpha of 0.5, an opaque pixel ends
    // halfway between its own colour and the tint.
    drawBitmap(highlighted, image, {.colorTransform = ColorTransform::solid(color, alpha)});
    return highlighted;
}

void CreateHighlightedImageFromSprite(Bitmap& target, Sprite& sprite, Rgb color, double alpha,
                                      bool smoothing) {
    const Rect own = sprite.localBounds();
    const BitmapData image = CreateHighlightedImage(
        capture(sprite, {own.x, own.y, sprite.width(), sprite.height()}), color, alpha);
    drawBitmap(imageOfSize(target, image.rect()), image, {.smoothing = smoothing});
}

bool DoSpritesIntersect(Sprite& first, Sprite& second, const DisplayObject& stage) {
    // The cheap test on bounds comes first, and an overlap narrower or lower than one unit counts
    // as none. Bounds from 0 to 100 and from 90 to 150 leave only 10 columns to draw.
    const Rect overlap = first.boundsIn(stage).intersection(second.boundsIn(stage));
    if (overlap.width < 1 || overlap.height < 1) return false;

    // Going to global coordinates and back through the stage's inverse puts both sprites in stage
    // space. Both images then cover the same area, and equal pixel positions mean the same spot.
    const Matrix toStage = stage.globalTransform().inverted();
    const auto overlapOf = [&](Sprite& sprite) {
        return captureUnder(sprite, sprite.globalTransform().then(toStage), overlap);
    };
    try {
        return shareAPixel(overlapOf(first), overlapOf(second));
    } catch (const std::exception& error) {
        // An overlap can be too large for memory.
        App::Log(std::string("Error in DoSpritesIntersect: ") + error.what() + "\n");
        return false;
    }
}

}  // namespace qb::clsSupport
