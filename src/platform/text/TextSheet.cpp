/*
 * Places pictures left to right in rows on a 1024 by 128 sheet and returns each as a sub-texture
 * of it, unless it is empty, wider than 512 or taller than 64.
 */
#include "platform/text/TextSheet.h"

#include <algorithm>
#include <utility>

#include "platform/raster/Copy.h"

namespace qb {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 128;

}  // namespace

Texture TextSheet::add(BitmapData picture) {
    const IntRect size = picture.rect();
    if (size.empty() || size.width > kWidth / 2 || size.height > kHeight / 2) {
        return Texture::fromBitmapData(make<BitmapData>(std::move(picture)));
    }

    // The new row starts below the tallest picture of the old one, and the exchange zeroes the
    // height for it.
    if (next_.x + size.width > kWidth) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
    Ref<TextureSource> sheet = sheet_.lock();
    if (!sheet || next_.y + size.height > kHeight) {
        sheet_ = sheet = make<TextureSource>(make<BitmapData>(kWidth, kHeight));
        next_ = {};
        rowHeight_ = 0;
    }

    const IntRect place{next_.x, next_.y, size.width, size.height};
    copyPixels(*sheet->pixels(), picture, size, next_);
    next_.x += size.width;
    rowHeight_ = std::max(rowHeight_, size.height);
    return Texture(sheet).subTexture(place);
}

}  // namespace qb
