#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geom/Point.h"
#include "platform/geom/Rect.h"

namespace qb {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static constexpr Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double angle) {
        const double cos = std::cos(angle);
        const double sin = std::sin(angle);
        return {cos, sin, -sin, cos, 0, 0};
    }

    /// This transform followed by `next`.
    constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    constexpr double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::isnormal(determinant()); }

    /// A transform that flattens the plane has no inverse, and gives the identity.
    Matrix inverted() const {
        if (!invertible()) return {};
        const double det = determinant();
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    /// The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const {
        const Point corner = apply(rect.topLeft());
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    }

    bool operator==(const Matrix&) const = default;
};

}  // namespace qb
