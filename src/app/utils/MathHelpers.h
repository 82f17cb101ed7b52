#pragma once

#include <cmath>

#include "platform/base/Random.h"
#include "platform/geom/Point.h"

namespace qb::MathHelpers {

/// Both ends included.
inline int randomIntRange(int min, int max) {
    return static_cast<int>(std::floor(rng().next() * (max - min + 1))) + min;
}

inline double randomNumberRange(double start, double end) {
    return rng().between(start, end);
}

/// Mind the order: both x values come first.
inline double DistanceTwoPoints(double x1, double x2, double y1, double y2) {
    return distance({x1, y1}, {x2, y2});
}

/// In degrees, from 0 up to 360.
inline double PointDirection(double x1, double y1, double x2, double y2) {
    return std::fmod(degrees(std::atan2(y2 - y1, x2 - x1)) + 360, 360);
}

}  // namespace qb::MathHelpers
