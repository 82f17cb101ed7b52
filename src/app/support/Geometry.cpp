/*
 * Computes angles, distances, points on lines, intersections and Bezier curves without keeping any
 * state. The variants that take coordinates pack them into points and call the point variants, so
 * a change there reaches both. Fractions and distances are not limited to the stretch between the
 * two points.
 */
#include "app/support/Geometry.h"

#include <algorithm>
#include <cmath>

namespace qb::clsSupport {
namespace {

// Zero when the vectors are parallel or one of them has no length.
double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

double GetDegreesBetweenPoints(Point first, Point second) {
    if (first == second) return 0;
    // The x difference goes in first and y is taken as growing downwards, which puts 0 at the top.
    // A first point straight to the left gives -90; adding 360 makes 270. One to the right gives
    // 450, which fmod brings back to 90.
    return std::fmod(degrees(std::atan2(first.x - second.x, second.y - first.y)) + 360, 360);
}

double GetDegreesBetweenCoords(double x1, double y1, double x2, double y2) {
    return GetDegreesBetweenPoints({x1, y1}, {x2, y2});
}

double GetRadiansBetweenPoints(Point first, Point second) {
    return radians(GetDegreesBetweenPoints(first, second));
}

double GetRadiansBetweenCoords(double x1, double y1, double x2, double y2) {
    return GetRadiansBetweenPoints({x1, y1}, {x2, y2});
}

double GetDistanceBetweenPoints(Point first, Point second) {
    return distance(first, second);
}

double GetDistanceBetweenCoords(double x1, double y1, double x2, double y2) {
    return distance({x1, y1}, {x2, y2});
}

double GetDistanceDelta(double dx, double dy) {
    return std::hypot(dx, dy);
}

double GetDistancePercentage(double a, double b, double fraction) {
    return std::lerp(a, b, fraction);
}

double GetPointOnLine2DPercentage(double a, double b, double fraction) {
    return std::lerp(a, b, fraction);
}

Point GetPointOnLineFromPointsPercentage(Point first, Point second, double fraction) {
    return first + (second - first) * fraction;
}

Point GetPointOnLineFromCoordsPercentage(double x1, double y1, double x2, double y2,
                                         double fraction) {
    return GetPointOnLineFromPointsPercentage({x1, y1}, {x2, y2}, fraction);
}

Point GetMiddleBetweenPoints(Point first, Point second) {
    return (first + second) / 2;
}

Point GetMidPointBetweenCoords(double x1, double y1, double x2, double y2) {
    return GetMiddleBetweenPoints({x1, y1}, {x2, y2});
}

double GetPointOnLine2D(double a, double b, double distance) {
    // Running along the x axis settles the direction: from 10 towards 4 by a distance of 2 gives
    // 8.
    return GetPointOnLineFromPoints({a, 0}, {b, 0}, distance).x;
}

Point GetPointOnLineFromPoints(Point first, Point second, double distance) {
    // Coinciding points have no direction, and the division by the length below would be by zero.
    if (first == second) return first;
    const Point way = second - first;
    return first + way / way.length() * distance;
}

Point GetPointOnLineFromCoords(double x1, double y1, double x2, double y2, double distance) {
    return GetPointOnLineFromPoints({x1, y1}, {x2, y2}, distance);
}

std::optional<Point> getIntersectionPointFromPoints(Point a1, Point a2, Point b1, Point b2) {
    const double determinant = cross(a2 - a1, b2 - b1);
    if (determinant == 0) return {};
    // Crossing with the second line's direction leaves only the fraction along the first line. For
    // (0, 0) to (2, 0) and (1, -1) to (1, 1) it is 2 / 4, so the lines meet at (1, 0).
    return GetPointOnLineFromPointsPercentage(a1, a2, cross(b1 - a1, b2 - b1) / determinant);
}

std::optional<Point> GetIntersectionPointFromCoords(double x1, double y1, double x2, double y2,
                                                    double x3, double y3, double x4, double y4) {
    return getIntersectionPointFromPoints({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4});
}

double GetBezier2DPercentage(double p1, double p2, double cp1, double cp2, double t) {
    // The curve is rewritten as a polynomial in t, with a, b and c as factors of its cube, square
    // and t. For p1 = 0, p2 = 1, cp1 = 0 and cp2 = 1 they are -2, 3 and 0, and t = 0.5 gives 0.5.
    const double c = 3 * (cp1 - p1);
    const double b = 3 * (cp2 - cp1) - c;
    const double a = p2 - p1 - c - b;
    return ((a * t + b) * t + c) * t + p1;
}

double GetBezier2D(double p1, double p2, double cp1, double cp2, double totalSteps, double step) {
    // Step 0 gives p1 and the last step p2. totalSteps must not be 0.
    return GetBezier2DPercentage(p1, p2, cp1, cp2, step / totalSteps);
}

Point GetBezierPoint(Point p1, Point p2, Point cp1, Point cp2, double totalSteps, double step) {
    return {GetBezier2D(p1.x, p2.x, cp1.x, cp2.x, totalSteps, step),
            GetBezier2D(p1.y, p2.y, cp1.y, cp2.y, totalSteps, step)};
}

int GetIndexOfPointInVector(Point point, std::span<const Point> points) {
    // Finds the first exact match; points that differ by a rounding error do not count as equal.
    const auto found = std::ranges::find(points, point);
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

}  // namespace qb::clsSupport
