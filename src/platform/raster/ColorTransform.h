#pragma once

#include "platform/raster/BitmapData.h"

namespace qb {

/// Turns each channel of a colour that is not premultiplied into channel x multiplier + offset,
/// held to 0..255. A fully transparent pixel has no colour, and stays as it is.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Keeps a picture's shape and gives all of it one colour.
    static constexpr ColorTransform solid(Rgb color, double alpha = 1) {
        return {0, 0, 0, alpha, 1.0 * redOf(color), 1.0 * greenOf(color), 1.0 * blueOf(color)};
    }

    /// Multiplies by a colour, so white changes nothing.
    static constexpr ColorTransform tint(Rgb color, double alpha = 1) {
        return {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0, alpha};
    }

    bool operator==(const ColorTransform&) const = default;
};

/// A new transparent buffer that holds the transformed `area`, which must lie inside `source`.
BitmapData transformed(const BitmapData& source, const IntRect& area,
                       const ColorTransform& transform);

void applyColorTransform(BitmapData& image, const IntRect& area, const ColorTransform& transform);

}  // namespace qb
