/*
 * Works out angles, distances and scaled shapes for points and display objects. Comparisons of two
 * directions go through `shorterTurn`, and conversions go through `fixAngle`, which keeps ordinary
 * results between 0 and 360.
 */
#include "app/core/UtilsGeometry.h"

#include <cmath>

namespace qb::Utils {
namespace {

constexpr double kTurn = 360;

/// From -180 to 180.
double shorterTurn(double from, double to) {
    // From 350 to 10 the difference of -340 becomes 20, and the way back gives -20. An exact half
    // turn can come out with either sign.
    return std::remainder(to - from, kTurn);
}

}  // namespace

double fixAngle(double angle) {
    // Exactly 360 stays 360, and 800 becomes 440, as one turn at most is taken off.
    if (angle > kTurn) return angle - kTurn;
    return angle < 0 ? angle + kTurn : angle;
}

double angleDiff(double a1, double a2) {
    return std::abs(shorterTurn(a1, a2));
}

int turnDirection(double oldAngle, double newAngle) {
    return shorterTurn(oldAngle, newAngle) < 0 ? -1 : 1;
}

double toDegrees(double value) {
    return fixAngle(degrees(value));
}

double toRadians(double value) {
    return radians(fixAngle(value));
}

// Straight up is -90 from `atan2`, as y grows downwards, and comes out as 270. Two equal points
// give 0.
double pointAngle(Point from, Point to) {
    return toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

double getAngle(const DisplayObject& source, const DisplayObject& target) {
    return pointAngle(source.position(), target.position());
}

double getDistance(Point a, Point b) {
    return qb::distance(a, b);
}

double distance(const DisplayObject& a, const DisplayObject& b) {
    return getDistance(a.position(), b.position());
}

Point scalePoint(Point point, double scale) {
    return point * scale;
}

Rect scaleRectangle(const Rect& rect, double scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// The position is scaled too, so the object moves away from or towards its parent's origin.
void scaleWithPosition(DisplayObject& object, double scale) {
    object.scaleX *= scale;
    object.scaleY *= scale;
    object.moveTo(object.position() * scale);
}

}  // namespace qb::Utils
