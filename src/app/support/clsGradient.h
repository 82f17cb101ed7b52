#pragma once

#include <numbers>
#include <vector>

#include "platform/raster/Gradient.h"

namespace qb {

/// A gradient that does not yet know the size of what it fills.
struct clsGradient {
    GradientType type = GradientType::Linear;
    std::vector<Rgb> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;  ///< where each stop lies, 0 to 255
    double rotation = 0;      ///< degrees
    Point translation;
    Spread spread = Spread::Pad;

    /// The fill for a box of that size.
    Gradient over(double width, double height) const {
        const GradientBox box{width, height, rotation * std::numbers::pi / 180, translation};
        return {type, colors, alphas, ratios, box, spread};
    }

    void destroy() { *this = {}; }
};

}  // namespace qb
