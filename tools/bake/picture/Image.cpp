/*
 * Creates pixel buffers of a checked size and lets cairo draw straight into them, without copying.
 */
#include "bake/picture/Image.h"

#include "bake/base/Error.h"

namespace bake {

Image::Image(Size size) : width(size.width), height(size.height) {
    constexpr int kLongestSide = 8192;
    // Checked before anything is allocated, so a zero, negative or huge size ends in an error.
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
        throw Error("a picture cannot be " + std::to_string(width) + " x " +
                    std::to_string(height));
    }
    pixels.resize(static_cast<size_t>(width) * height);
}

Surface surfaceOf(Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(image.pixels.data());
    // The rows lie without gaps, four bytes to a pixel.
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width,
                                                image.height, image.width * 4),
            cairo_surface_destroy};
}

Canvas canvasOn(Image& image) {
    // The context keeps its own reference to the surface, so the temporary one may go at the end
    // of this line.
    return {cairo_create(surfaceOf(image).get()), cairo_destroy};
}

}  // namespace bake
