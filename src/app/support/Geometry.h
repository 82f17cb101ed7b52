#pragma once

#include <optional>
#include <span>

#include "platform/geom/Point.h"

/// Angles, distances, lines and curves. "2D" names work on one coordinate of a point.
namespace qb::clsSupport {

constexpr double ToDegrees(double angle) {
    return degrees(angle);
}
constexpr double ToRadians(double angle) {
    return radians(angle);
}

/// Where the first point lies as seen from the second: clockwise from straight up, less than a
/// turn.
double GetDegreesBetweenPoints(Point first, Point second);
double GetDegreesBetweenCoords(double x1, double y1, double x2, double y2);
double GetRadiansBetweenPoints(Point first, Point second);
double GetRadiansBetweenCoords(double x1, double y1, double x2, double y2);

double GetDistanceBetweenPoints(Point first, Point second);
double GetDistanceBetweenCoords(double x1, double y1, double x2, double y2);
double GetDistanceDelta(double dx, double dy);

/// A fraction of the way from the first to the second.
double GetDistancePercentage(double a, double b, double fraction);
double GetPointOnLine2DPercentage(double a, double b, double fraction);
Point GetPointOnLineFromPointsPercentage(Point first, Point second, double fraction);
Point GetPointOnLineFromCoordsPercentage(double x1, double y1, double x2, double y2,
                                         double fraction);

Point GetMiddleBetweenPoints(Point first, Point second);
Point GetMidPointBetweenCoords(double x1, double y1, double x2, double y2);

/// At a distance from the first towards the second; the first itself when the two coincide.
double GetPointOnLine2D(double a, double b, double distance);
Point GetPointOnLineFromPoints(Point first, Point second, double distance);
Point GetPointOnLineFromCoords(double x1, double y1, double x2, double y2, double distance);

/// Where the unbounded line through the first two points meets that through the other two; nothing
/// for parallel lines.
std::optional<Point> getIntersectionPointFromPoints(Point a1, Point a2, Point b1, Point b2);
std::optional<Point> GetIntersectionPointFromCoords(double x1, double y1, double x2, double y2,
                                                    double x3, double y3, double x4, double y4);

/// On the cubic Bezier curve from `p1` to `p2`, at `t` or at `step / totalSteps`.
double GetBezier2DPercentage(double p1, double p2, double cp1, double cp2, double t);
double GetBezier2D(double p1, double p2, double cp1, double cp2, double totalSteps, double step);
Point GetBezierPoint(Point p1, Point p2, Point cp1, Point cp2, double totalSteps, double step);

/// -1 when it is not there.
int GetIndexOfPointInVector(Point point, std::span<const Point> points);

}  // namespace qb::clsSupport
