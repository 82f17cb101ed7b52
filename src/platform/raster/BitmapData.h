#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geom/Rect.h"
#include "platform/raster/Color.h"

namespace qb {

/// A buffer of premultiplied pixels, row after row from the top, that remembers what has changed.
class BitmapData {
public:
    BitmapData() = default;

    /// An opaque buffer ignores the alpha of `fill` and stays opaque whatever is drawn into it.
    BitmapData(int width, int height, bool transparent = true, Argb fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    IntRect rect() const { return {0, 0, width_, height_}; }
    bool transparent() const { return transparent_; }

    /// A point outside the buffer reads 0, as does a fully transparent pixel.
    Argb getPixel32(int x, int y) const;
    Rgb getPixel(int x, int y) const { return getPixel32(x, y) & kWhite; }

    void fillRect(const IntRect& area, Argb color);

    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    /// Whoever writes through this must call `markChanged`.
    Pixel* writableRow(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    void markChanged(const IntRect& area);

    /// Rises with every change.
    std::uint64_t version() const { return version_; }

    /// The area to copy again for someone who last copied `version`; starts a new record.
    IntRect takeChangesSince(std::uint64_t version);

    /// What the picture is called, when it came from a file or a sheet.
    std::string name;

private:
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::vector<Pixel> pixels_;

    std::uint64_t version_ = 1;
    std::uint64_t recordStart_ = 1;
    IntRect changed_;
};

}  // namespace qb
