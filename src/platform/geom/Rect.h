/*
 * Stores a rectangle as a corner and a size, in fractional or whole units, and offers set
 * operations and conversions to whole pixels. Edges are not checked for order, so a crossed pair
 * yields a negative size, which counts as empty. Intersection relies on this to detect rectangles
 * that lie apart.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geom/Point.h"

namespace qb {

/// A rectangle that holds its left and top edges but not its right and bottom ones.
template <class T>
struct BasicRect {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    static constexpr BasicRect fromEdges(T left, T top, T right, T bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr T right() const { return x + width; }
    constexpr T bottom() const { return y + height; }
    // Written as a negation so that a NaN size counts as empty too.
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr Point topLeft() const { return {static_cast<double>(x), static_cast<double>(y)}; }
    // Dividing by 2.0 keeps the half in whole units: a width of 5 gives 2.5.
    constexpr Point centre() const { return {x + width / 2.0, y + height / 2.0}; }

    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    constexpr bool intersects(const BasicRect& other) const { return !intersection(other).empty(); }

    constexpr BasicRect intersection(const BasicRect& other) const {
        // Spans 0 to 10 and 20 to 30 give edges 20 and 10, a width of -10, and so the all-zero
        // rectangle.
        const auto common =
            fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                      std::min(bottom(), other.bottom()));
        return common.empty() ? BasicRect{} : common;
    }

    /// The smallest rectangle round both; an empty one counts for nothing.
    constexpr BasicRect united(const BasicRect& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        return fromEdges(std::min(x, other.x), std::min(y, other.y),
                         std::max(right(), other.right()), std::max(bottom(), other.bottom()));
    }

    constexpr BasicRect translated(T dx, T dy) const { return {x + dx, y + dy, width, height}; }

    // Moves every edge outwards: width 10 with `dx` 2 becomes 14, while `dx` -6 gives -2, which is
    // empty.
    constexpr BasicRect inflated(T dx, T dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    bool operator==(const BasicRect&) const = default;
};

using Rect = BasicRect<double>;
using IntRect = BasicRect<int>;

constexpr Rect toRect(const IntRect& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y),
            static_cast<double>(rect.width), static_cast<double>(rect.height)};
}

/// The whole pixels that the rectangle touches.
inline IntRect enclosingPixels(const Rect& rect) {
    // The limit keeps the cast to `int` defined, and leaves room for the subtraction of two
    // opposite edges.
    constexpr double kFarthest = 1 << 28;
    const auto pixel = [](double edge) {
        return static_cast<int>(std::fmax(-kFarthest, std::fmin(edge, kFarthest)));
    };
    return IntRect::fromEdges(pixel(std::floor(rect.x)), pixel(std::floor(rect.y)),
                              pixel(std::ceil(rect.right())), pixel(std::ceil(rect.bottom())));
}

/// The pixels whose centres lie in the rectangle.
inline IntRect roundedToPixels(const Rect& rect) {
    // Edges are rounded, not the size, so rectangles that share an edge still meet. A span of 0.4
    // to 2.6 becomes 0 to 3.
    return enclosingPixels(Rect::fromEdges(std::round(rect.x), std::round(rect.y),
                                           std::round(rect.right()), std::round(rect.bottom())));
}

}  // namespace qb
