#pragma once

#include "app/core/UtilsGeometry.h"
#include "app/core/UtilsNumbers.h"
#include "platform/geom/Point.h"

namespace qb::MathHelpers {

/// Both ends included.
inline int randomIntRange(int min, int max) {
    return Utils::getRandomInt(min, max);
}

inline double randomNumberRange(double start, double end) {
    return Utils::getRandomNumber(start, end);
}

/// Mind the order: both x values come first.
inline double DistanceTwoPoints(double x1, double x2, double y1, double y2) {
    return distance({x1, y1}, {x2, y2});
}

/// In degrees, from 0 up to 360.
inline double PointDirection(double x1, double y1, double x2, double y2) {
    return Utils::pointAngle({x1, y1}, {x2, y2});
}

}  // namespace qb::MathHelpers
