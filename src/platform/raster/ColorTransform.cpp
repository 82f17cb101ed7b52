/*
 * Recolours an area of a picture with a multiplier and an offset for each colour channel. The
 * arithmetic is done once for each of the 256 channel values and kept in tables, so pixels need
 * only look-ups. The tables apply to plain colours, so pixels are unpremultiplied first and
 * premultiplied again afterwards.
 */
#include "platform/raster/ColorTransform.h"

#include <algorithm>
#include <array>

#include "platform/raster/Copy.h"

namespace qb {
namespace {

using ChannelTable = std::array<std::uint8_t, 256>;

ChannelTable tableFor(double multiplier, double offset) {
    ChannelTable table;
    for (int value = 0; value < 256; ++value) {
        // The added 0.5 makes the cast round: 101 at multiplier 0.5 gives 51. Results outside 0 to
        // 255 are limited, as they would not fit a byte.
        const double result = value * multiplier + offset + 0.5;
        table[value] = result > 0 ? static_cast<std::uint8_t>(std::min(result, 255.0)) : 0;
    }
    return table;
}

// The result is as large as the area, with its corner at the origin. Nothing is clipped, so the
// area must lie inside the source.
template <class Convert>
BitmapData converted(const BitmapData& source, const IntRect& area, Convert convert) {
    BitmapData result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        const Pixel* from = source.row(area.y + y) + area.x;
        std::transform(from, from + area.width, result.writableRow(y), convert);
    }
    return result;
}

}  // namespace

BitmapData transformed(const BitmapData& source, const IntRect& area,
                       const ColorTransform& transform) {
    // Alpha takes no offset, so a fully transparent pixel stays so whatever the colour offsets
    // are.
    const ChannelTable alpha = tableFor(transform.alphaMultiplier, 0);
    const ChannelTable red = tableFor(transform.redMultiplier, transform.redOffset);
    const ChannelTable green = tableFor(transform.greenMultiplier, transform.greenOffset);
    const ChannelTable blue = tableFor(transform.blueMultiplier, transform.blueOffset);
    const auto apply = [&](Argb color) {
        return premultiply(packColor(alpha[alphaOf(color)], red[redOf(color)],
                                     green[greenOf(color)], blue[blueOf(color)]));
    };

    // With all three multipliers at 0, the offsets alone decide the colour.
    const bool solid = transform.redMultiplier == 0 && transform.greenMultiplier == 0 &&
                       transform.blueMultiplier == 0;
    if (!solid) {
        return converted(source, area, [&](Pixel pixel) { return apply(unpremultiply(pixel)); });
    }

    // Only a pixel's alpha matters to a solid colour, so painting costs one look-up a pixel.
    std::array<Pixel, 256> byAlpha;
    for (unsigned value = 0; value < 256; ++value) byAlpha[value] = apply(value << 24);
    return converted(source, area, [&](Pixel pixel) { return byAlpha[alphaOf(pixel)]; });
}

void applyColorTransform(BitmapData& image, const IntRect& area, const ColorTransform& transform) {
    // Clipped here because transformed reads the area unchecked. The result is a separate buffer,
    // placed back at the corner of the clipped area.
    const IntRect inside = area.intersection(image.rect());
    const BitmapData result = transformed(image, inside, transform);
    copyPixels(image, result, result.rect(), {inside.x, inside.y});
}

}  // namespace qb
