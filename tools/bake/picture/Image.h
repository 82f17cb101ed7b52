#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <cairo.h>

namespace bake {

struct Size {
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied. A new image is transparent.
struct Image {
    Image() = default;
    explicit Image(Size size);

    Size size() const { return {width, height}; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Both work on the image's own pixels, and must not outlive it.
Surface surfaceOf(Image& image);
Canvas canvasOn(Image& image);

}  // namespace bake
