#pragma once

#include "platform/raster/Color.h"

namespace qb::cpubook {

/// The stamp pictures and the size previews are numbered in this order, from 1.
enum class Swatch { Brush, Crayon, Spray, Chalk };
inline constexpr int kSwatchCount = 4;

/// What a stroke puts down.
struct StampChoice {
    Swatch swatch = Swatch::Crayon;
    Rgb color = kBlack;
    double scale = 1;

    bool operator==(const StampChoice&) const = default;
};

}  // namespace qb::cpubook
