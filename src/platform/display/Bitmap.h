#pragma once

#include <utility>

#include "platform/display/Image.h"

namespace qb {

/// Shows a pixel buffer that the app may go on drawing into; only what changed is uploaded.
class Bitmap : public Image {
public:
    explicit Bitmap(Ref<BitmapData> pixels = nullptr) { setBitmapData(std::move(pixels)); }

    /// Null when there is none.
    Ref<BitmapData> bitmapData() const {
        return texture.source() ? texture.source()->pixels() : nullptr;
    }
    void setBitmapData(Ref<BitmapData> pixels) {
        texture = Texture::fromBitmapData(std::move(pixels));
    }
};

}  // namespace qb
