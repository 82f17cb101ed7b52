#pragma once

#include "platform/raster/Color.h"

namespace qb {

/// All four channels times `amount` / 255, rounded; two channels share each multiplication.
constexpr Pixel faded(Pixel pixel, unsigned amount) {
    constexpr std::uint32_t kPair = 0x00FF00FF;
    const auto scaled = [amount](std::uint32_t pair) {
        const std::uint32_t product = pair * amount + 0x00800080;
        return (product + (product >> 8 & kPair)) >> 8 & kPair;
    };
    return scaled(pixel & kPair) | scaled(pixel >> 8 & kPair) << 8;
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    return top + faded(bottom, 255 - alphaOf(top));
}

}  // namespace qb
