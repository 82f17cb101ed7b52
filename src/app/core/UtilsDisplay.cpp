/*
 * Draws display objects into bitmaps and puts such pictures where the objects stood. `render` does
 * the drawing for whole objects and for cropped areas, and the other functions wrap its result as
 * a bitmap or a sprite. A picture has its corner at (0, 0), so the place of the content is lost in
 * it. `contentCorner` works that place out again from the same bounds and scale, and the replacing
 * functions add it to the old position.
 */
#include "app/core/UtilsDisplay.h"

#include <algorithm>

#include "app/core/App.h"
#include "app/core/Utils.h"
#include "app/core/UtilsGeometry.h"
#include "platform/base/ClassName.h"
#include "platform/display/Rasteriser.h"
#include "platform/raster/ImageCodec.h"

namespace qb::Utils {
namespace {

// `TakeScreenShot` fills this size, so a shot of other proportions loses its edges in the
// thumbnail.
constexpr ImageSize kThumbnail{121, 93};

// Scales first and goes to whole pixels after, so that the rounding is in pixels of the picture
// and not in units of the object.
IntRect pixelsOf(const Rect& area, double scale) {
    return enclosingPixels(scaleRectangle(area, scale));
}

// Must use the same rounding as `render`, or a picture would sit beside the place it was drawn
// from.
Point contentCorner(const DisplayObject& object, double scale) {
    return pixelsOf(getDisplayObjectRect(object), scale).topLeft();
}

BitmapData render(DisplayObject& object, const Rect& area, double scale) {
    const IntRect pixels = pixelsOf(area, scale);
    // Applied after the scaling, as it is already in pixels. An area at (-10, -5) drawn at scale 2
    // begins at pixel (-20, -10), and the shift of (20, 10) brings that to (0, 0).
    const Matrix toCorner = Matrix::translation(-pixels.x, -pixels.y);
    BitmapData image(pixels.width, pixels.height);
    drawObject(image, object, {.matrix = Matrix::scaling(scale, scale).then(toCorner)});
    return image;
}

Ref<BitmapData> contentOf(DisplayObject& object, double scale) {
    return make<BitmapData>(createContentBitmapData(object, scale));
}

}  // namespace

Rect getDisplayObjectRect(const DisplayObject& object) {
    return object.filteredBounds();
}

Ref<Bitmap> scaleBitmap(const Bitmap& bitmap, int width, int height, bool scaleToFill) {
    const auto image = make<BitmapData>(width, height);
    // Without a source, or with an empty one, nothing is drawn and the result still has the size
    // asked for. This also keeps the divisions below from meeting a zero.
    if (const auto source = bitmap.bitmapData(); source && !source->rect().empty()) {
        const double across = static_cast<double>(width) / source->width();
        const double down = static_cast<double>(height) / source->height();
        // A source of 200 x 100 for a target of 100 x 100 gives 0.5 across and 1 down. Filling
        // takes 1 and cuts 50 from each side; fitting takes 0.5 and leaves 25 above and below.
        const double scale = scaleToFill ? std::max(across, down) : std::min(across, down);
        const Point corner = image->rect().centre() - source->rect().centre() * scale;
        drawBitmap(*image, *source,
                   {.matrix = {scale, 0, 0, scale, corner.x, corner.y}, .smoothing = true});
    }
    return make<Bitmap>(image);
}

BitmapData createContentBitmapData(DisplayObject& object, double scale) {
    return render(object, getDisplayObjectRect(object), scale);
}

Ref<Bitmap> createContentBitmap(DisplayObject& object, double scale) {
    return make<Bitmap>(contentOf(object, scale));
}

Ref<Sprite> createContentBitmapSprite(DisplayObject& object, double scale) {
    return createSprite(contentOf(object, scale));
}

Ref<Sprite> createShiftedBitmapSprite(DisplayObject& object, double scale) {
    auto sprite = createContentBitmapSprite(object, scale);
    // Moves the bitmap inside the sprite and not the sprite, whose origin then stands for the
    // object's own.
    sprite->childAt(0)->moveTo(contentCorner(object, scale));
    return sprite;
}

Ref<Bitmap> createCroppedBitmap(DisplayObject& object, const Rect& area, double scale) {
    return make<Bitmap>(make<BitmapData>(render(object, area, scale)));
}

Ref<Sprite> createSprite(Ref<BitmapData> pixels) {
    auto sprite = make<Sprite>();
    sprite->add<Bitmap>(std::move(pixels));
    return sprite;
}

void replaceDisplayObject(const Ref<DisplayObject>& replacement, DisplayObject& old, double scale,
                          bool shift) {
    // An object put in its own place would otherwise be taken out of its parent below.
    if (replacement.get() == &old) return;
    // The position of an object is where its pivot lies. With the pivot at (10, 10), the content's
    // corner at (0, 0) and scale 1, an object at (100, 100) has its picture at (90, 90).
    const Point offset = contentCorner(old, scale) - Point{old.pivotX, old.pivotY} * scale;
    replacement->moveTo(shift ? old.position() + offset : old.position());
    replacement->name = old.name;
    replacement->alpha = old.alpha;

    // Without a parent only the position, name and alpha are handed over.
    if (Sprite* parent = old.parent()) {
        // First, as taking out an earlier sibling changes the index.
        replacement->removeFromParent();
        // Goes in while `old` is still a child, as its index can be read only until it is removed.
        parent->addChildAt(replacement, parent->childIndex(old));
        parent->removeChild(old);
    }
}

Ref<Bitmap> replaceDisplayObjectWithBitmap(DisplayObject& old, double scale) {
    return swapBitmap(contentOf(old, scale), old, scale);
}

Ref<Sprite> replaceDisplayObjectWithSprite(DisplayObject& old, double scale) {
    return swapSprite(contentOf(old, scale), old, scale);
}

// `scale` must be the one the picture was drawn at, since the shift is worked out from it.
Ref<Bitmap> swapBitmap(Ref<BitmapData> pixels, DisplayObject& old, double scale) {
    auto bitmap = make<Bitmap>(std::move(pixels));
    replaceDisplayObject(bitmap, old, scale);
    return bitmap;
}

Ref<Sprite> swapSprite(Ref<BitmapData> pixels, DisplayObject& old, double scale) {
    auto sprite = createSprite(std::move(pixels));
    replaceDisplayObject(sprite, old, scale);
    return sprite;
}

void ClearContainer(Sprite& container) {
    container.removeChildren();
}

void TakeScreenShot(DisplayObject& object, const Rect& area) {
    const std::string name = className(typeid(object));
    const auto shot = createCroppedBitmap(object, area);
    const auto thumbnail = scaleBitmap(*shot, kThumbnail.width, kThumbnail.height);
    // The thumbnail is saved only if the full picture was, and the success is logged only after
    // both.
    if (saveBinaryFile(encodePng(*shot->bitmapData()), name + "_screenshot.png") &&
        saveBinaryFile(encodePng(*thumbnail->bitmapData()), name + ".png")) {
        App::Log("Screenshot taken!");
    }
}

}  // namespace qb::Utils
