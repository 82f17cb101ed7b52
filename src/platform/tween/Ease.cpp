/*
 * Maps the fraction of time passed to the fraction of the way gone, with both ends pinned to
 * exactly 0 and 1 before a curve is chosen.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace qb {
namespace {

double cube(double value) {
    return value * value * value;
}

// A fall and three ever lower hops, each a parabola that ends on 1.
double bounce(double t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, together 2.75. At 1.5, the middle of the
    // first hop, the value is 1 - 0.25 = 0.75.
    const double time = t * 2.75;
    const auto hop = [time](double middle, double halfWidth) {
        return 1 + (time - middle) * (time - middle) - halfWidth * halfWidth;
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 0.5);
    if (time < 2.5) return hop(2.25, 0.25);
    return hop(2.625, 0.125);
}

// Swings past 1 on the way: at 0.15 the cosine is -1 and the value about 1.35.
double elastic(double t) {
    constexpr double kPeriod = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / kPeriod);
}

}  // namespace

double eased(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::QuadOut: return t * (2 - t);
        case Ease::CubicIn: return cube(t);
        case Ease::CubicOut: return 1 - cube(1 - t);
        case Ease::CubicInOut: return t < 0.5 ? 4 * cube(t) : 1 - 4 * cube(1 - t);
        case Ease::BounceOut: return bounce(t);
        case Ease::ElasticOut: return elastic(t);
    }
    return t;
}

}  // namespace qb
