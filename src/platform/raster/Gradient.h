#pragma once

#include <vector>

#include "platform/geom/Point.h"
#include "platform/raster/Color.h"

namespace qb {

enum class GradientType { Linear, Radial };

/// How a gradient goes on beyond its box.
enum class Spread { Pad, Reflect, Repeat };

/// A linear gradient runs across its box, left to right when not rotated and top to bottom after a
/// quarter turn; a radial one runs from the box's centre to its sides.
struct GradientBox {
    double width = 0;
    double height = 0;
    double rotation = 0;  ///< Radians, clockwise.
    Point translation;    ///< The box's top-left corner.
};

struct Gradient {
    GradientType type = GradientType::Linear;

    /// One entry for each stop; the shortest of the three lists decides how many there are.
    std::vector<Rgb> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;  ///< Where each stop lies, 0 to 255.

    GradientBox box;
    Spread spread = Spread::Pad;
};

}  // namespace qb
