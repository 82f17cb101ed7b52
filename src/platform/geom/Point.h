/*
 * Plain value types for points in fractional and whole units, with vector arithmetic, distance and
 * the conversion of angles between degrees and radians.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace qb {

struct Point {
    double x = 0;
    double y = 0;

    // `hypot` does not overflow midway, as squaring very large coordinates would.
    double length() const { return std::hypot(x, y); }

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
};

struct IntPoint {
    int x = 0;
    int y = 0;

    bool operator==(const IntPoint&) const = default;
};

inline double distance(Point a, Point b) {
    // From (1, 2) to (4, 6) the difference is (-3, -4), so the distance is 5.
    return (a - b).length();
}

constexpr double radians(double angleInDegrees) {
    return angleInDegrees * std::numbers::pi / 180;
}

constexpr double degrees(double angleInRadians) {
    return angleInRadians * 180 / std::numbers::pi;
}

}  // namespace qb
