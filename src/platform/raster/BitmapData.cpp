/*
 * Holds the pixels of a picture and records which area has changed. Writing widens one rectangle
 * and raises the version, which lets a reader copy again only what differs.
 */
#include "platform/raster/BitmapData.h"

#include <algorithm>
#include <utility>

namespace qb {

BitmapData::BitmapData(int width, int height, bool transparent, Argb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      transparent_(transparent),
      pixels_(static_cast<std::size_t>(width_) * height_,
              transparent ? premultiply(fill) : opaque(fill)) {}

Argb BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiply(row(y)[x]);
}

void BitmapData::fillRect(const IntRect& area, Argb color) {
    const IntRect inside = area.intersection(rect());
    const Pixel pixel = transparent_ ? premultiply(color) : opaque(color);
    for (int y = inside.y; y < inside.bottom(); ++y) {
        std::fill_n(writableRow(y) + inside.x, inside.width, pixel);
    }
    markChanged(inside);
}

void BitmapData::markChanged(const IntRect& area) {
    changed_ = changed_.united(area.intersection(rect()));
    ++version_;
}

// The record suits only a reader whose copy dates from its start. After two fills raise version 1
// to 3, asking with 1 yields their union; asking with 1 again yields the whole buffer.
IntRect BitmapData::takeChangesSince(std::uint64_t version) {
    const IntRect recorded = std::exchange(changed_, {});
    return version == std::exchange(recordStart_, version_) ? recorded : rect();
}

}  // namespace qb
