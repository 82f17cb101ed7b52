/*
 * Packs, unpacks and converts 32-bit colours. Colours given by callers are plain, while buffers
 * hold channels already multiplied by alpha; premultiply and unpremultiply lead from one form to
 * the other, with some loss at low alpha.
 */
#pragma once

#include <cstdint>

namespace qb {

using Rgb = std::uint32_t;    ///< 0xRRGGBB
using Argb = std::uint32_t;   ///< 0xAARRGGBB, not premultiplied
using Pixel = std::uint32_t;  ///< 0xAARRGGBB, premultiplied: what pixel buffers hold

inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;

constexpr unsigned alphaOf(std::uint32_t color) {
    return color >> 24;
}
constexpr unsigned redOf(std::uint32_t color) {
    return (color >> 16) & 0xFF;
}
constexpr unsigned greenOf(std::uint32_t color) {
    return (color >> 8) & 0xFF;
}
constexpr unsigned blueOf(std::uint32_t color) {
    return color & 0xFF;
}

// Nothing is masked, so a channel above 255 would spill into its neighbour.
constexpr std::uint32_t packColor(unsigned alpha, unsigned red, unsigned green, unsigned blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr Argb opaque(Rgb color) {
    return color | 0xFF000000;
}

constexpr Pixel premultiply(Argb color) {
    const unsigned alpha = alphaOf(color);
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100, and alpha 255 changes
    // nothing.
    const auto scaled = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
    return packColor(alpha, scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)));
}

constexpr Argb unpremultiply(Pixel pixel) {
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 0) return 0;
    if (alpha == 255) return pixel;
    const auto scaled = [alpha](unsigned channel) {
        // A channel above its alpha would pass 255, so it is capped. 100 at alpha 128 returns as
        // 199, not the 200 it may have come from.
        return channel >= alpha ? 255 : (channel * 255 + alpha / 2) / alpha;
    };
    return packColor(alpha, scaled(redOf(pixel)), scaled(greenOf(pixel)), scaled(blueOf(pixel)));
}

}  // namespace qb
