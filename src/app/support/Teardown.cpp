/*
 * Strips display objects and empties images in place. The sprite and bitmap routines end in
 * `dismantle`, which detaches the object last, while the image routines overwrite the `BitmapData`
 * itself.
 */
#include "app/support/Teardown.h"

#include "platform/display/Shape.h"
#include "platform/raster/Graphics.h"

namespace qb::clsSupport {

void dismantle(Borrowed<DisplayObject> object) {
    if (!object.get()) return;
    if (auto* sprite = dynamic_cast<Sprite*>(object.get())) {
        sprite->removeChildren();
        sprite->graphics().clear();
    } else if (auto* shape = dynamic_cast<Shape*>(object.get())) {
        shape->graphics().clear();
    }
    object->filters.clear();
    object->moveTo({});
    object->setScale(1);
    object->rotation = object->pivotX = object->pivotY = 0;
    // Last, as the parent may be its only owner.
    object->removeFromParent();
}

void DisposeOfSprite(Borrowed<Sprite> sprite) {
    dismantle(sprite.get());
}

void DisposeOfBitmap(Borrowed<Bitmap> bitmap, bool disposeOfBitmapData) {
    if (!bitmap.get()) return;
    // The pixels are freed first, because the image can't be reached through the bitmap once its
    // reference is set to null.
    if (disposeOfBitmapData) DisposeOfBitmapData(bitmap->bitmapData());
    bitmap->setBitmapData(nullptr);
    dismantle(bitmap.get());
}

void DisposeOfBitmapData(Borrowed<BitmapData> image) {
    if (image.get()) *image = BitmapData();
}

void DisposeOfVectorBitmapData(std::vector<Ref<BitmapData>>& images) {
    // The caller's list is emptied before the first image is freed.
    for (const auto& image : std::exchange(images, {})) DisposeOfBitmapData(image);
}

}  // namespace qb::clsSupport
