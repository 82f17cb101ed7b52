#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/geom/Matrix.h"
#include "platform/raster/BitmapData.h"
#include "platform/raster/Gradient.h"

namespace qb {

/// A vector drawing. Each figure takes the fill and the line style in force when it is begun.
class Graphics {
public:
    void beginFill(Rgb color, double alpha = 1);
    void beginGradientFill(Gradient gradient);
    void endFill();

    /// A width of 0 is a hairline: one pixel at any scale.
    void lineStyle(double width, Rgb color = kBlack, double alpha = 1);

    void drawRect(const Rect& rect) { drawRoundRect(rect, 0); }
    void drawRoundRect(const Rect& rect, double cornerRadius);
    void drawCircle(Point centre, double radius);
    void moveTo(Point point);
    void lineTo(Point point);

    /// Forgets the figures, the fill and the line style.
    void clear();

    /// Round all the figures, the width of their lines included.
    Rect bounds() const;

    /// Rises with every change to the picture.
    std::uint64_t version() const { return version_; }

    void drawInto(BitmapData& target, const Matrix& matrix = {}) const;

private:
    struct Solid {
        Rgb color = kBlack;
        double alpha = 1;
    };
    struct Line {
        double width = 0;
        Solid paint;
    };
    struct Style {
        std::variant<std::monostate, Solid, Gradient> fill;
        std::optional<Line> line;
    };
    /// The line through `points` or, without any, the rounded `box`.
    struct Figure {
        Style style;
        Rect box;
        double cornerRadius = 0;
        std::vector<Point> points;
    };

    std::vector<Figure> figures_;
    Style style_;
    Point pen_;
    bool penDown_ = false;  ///< Whether `lineTo` goes on with the last figure.
    std::uint64_t version_ = 0;
};

}  // namespace qb
