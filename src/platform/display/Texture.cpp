/*
 * Describes textures as named rectangles in the pixels of a shared `TextureSource`. A default
 * texture reads `kNoData`, so its size and name can be asked for without a null check.
 */
#include "platform/display/Texture.h"

#include <utility>

namespace qb {

const Texture::Data Texture::kNoData;

Texture::Texture(Ref<TextureSource> source, std::string name) {
    // Measured before `source` is moved away in the next line.
    const IntRect whole{0, 0, source->width(), source->height()};
    data_ = make<Data>(Data{std::move(source), whole, std::move(name)});
}

Texture Texture::fromBitmapData(Ref<BitmapData> pixels) {
    if (!pixels) return {};
    std::string name = pixels->name;
    return Texture(make<TextureSource>(std::move(pixels)), std::move(name));
}

Texture Texture::fromColor(int width, int height, Argb color) {
    return fromBitmapData(make<BitmapData>(width, height, alphaOf(color) < 255, color));
}

Texture Texture::subTexture(const IntRect& area, std::string name) const {
    const IntRect inside = area.intersection({0, 0, width(), height()});
    Texture part;
    // Regions count from the source's corner: x 5 in a texture that starts at 100 becomes 105.
    part.data_ =
        make<Data>(Data{source(), inside.translated(region().x, region().y), std::move(name)});
    return part;
}

unsigned Texture::alphaAt(Point point) const {
    // Also covers the default texture, which has no source to read.
    if (!IntRect{0, 0, width(), height()}.contains(point)) return 0;
    return alphaOf(source()->pixels()->getPixel32(region().x + static_cast<int>(point.x),
                                                  region().y + static_cast<int>(point.y)));
}

void Texture::keepPixels() const {
    if (source()) source()->pixels();
}

}  // namespace qb
