#pragma once

#include <concepts>
#include <exception>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

/// Taking objects apart. Every routine does nothing for null.
namespace qb::clsSupport {

/// Removes an object's children, drawing and filters, resets its transform, and takes it from its
/// parent.
void dismantle(Borrowed<DisplayObject> object);

void DisposeOfSprite(Borrowed<Sprite> sprite);

/// Also drops the bitmap's image, and frees it if asked.
void DisposeOfBitmap(Borrowed<Bitmap> bitmap, bool disposeOfBitmapData = true);

/// Frees the pixels at once: whoever else holds the image is left with an empty one.
void DisposeOfBitmapData(Borrowed<BitmapData> image);
void DisposeOfVectorBitmapData(std::vector<Ref<BitmapData>>& images);

/// Calls the object's `destroy` if `T` has one, then dismantles it if it is a display object.
template <class T>
void DisposeOfObject(Ref<T> object) {
    if (!object) return;
    if constexpr (requires { object->destroy(); }) {
        try {
            object->destroy();
        } catch (const std::exception&) {
            // The rest of the teardown is still due.
        }
    }
    if constexpr (std::derived_from<T, DisplayObject>) dismantle(object);
}

/// Disposes of each object, first to last, and leaves the list empty.
template <class T>
void DisposeOfVectorObject(std::vector<Ref<T>>* objects) {
    if (!objects) return;
    for (Ref<T>& object : std::exchange(*objects, {})) DisposeOfObject(std::move(object));
}

template <class T>
void DisposeOfArrayObject(std::vector<Ref<T>>* objects) {
    DisposeOfVectorObject(objects);
}

}  // namespace qb::clsSupport
