/*
 * Records drawing calls as figures and later replays them in order through Cairo, so later figures
 * cover earlier ones. Each figure holds its own copy of the style, which lets the current style
 * change without touching what was drawn. A pen and a flag decide whether a line extends the last
 * figure or begins a new one. Changes to the list of figures or their points raise the version;
 * changes of style alone or moves of the pen do not.
 */
#include "platform/raster/Graphics.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include <cairo.h>

#include "platform/raster/Cairo.h"

namespace qb {
namespace {

cairo_extend_t extendFor(Spread spread) {
    if (spread == Spread::Pad) return CAIRO_EXTEND_PAD;
    return spread == Spread::Reflect ? CAIRO_EXTEND_REFLECT : CAIRO_EXTEND_REPEAT;
}

void setSource(cairo_t* context, Rgb color, double alpha) {
    cairo_set_source_rgba(context, redOf(color) / 255.0, greenOf(color) / 255.0,
                          blueOf(color) / 255.0, alpha);
}

void setSource(cairo_t* context, const Gradient& gradient) {
    // Both kinds are defined round the origin with a reach of 1, and the matrix below stretches
    // them over the box.
    const cairo::Pattern pattern(gradient.type == GradientType::Linear
                                     ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                     : cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    const std::size_t stops =
        std::min({gradient.colors.size(), gradient.alphas.size(), gradient.ratios.size()});
    const auto addStop = [&](std::size_t i, double offset) {
        const Rgb color = gradient.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern.get(), offset, redOf(color) / 255.0,
                                          greenOf(color) / 255.0, blueOf(color) / 255.0,
                                          gradient.alphas[i]);
    };
    // The outer colours hold to the box's ends, or a repeat would blend the last into the first.
    for (std::size_t i = 0; i < stops; ++i) {
        // Ratios 64 and 192 give stops at 0, 0.25, 0.75 and 1, the first and last colours being
        // added twice. A single stop is added three times, and no stops add nothing.
        if (i == 0) addStop(i, 0);
        addStop(i, gradient.ratios[i] / 255.0);
        if (i + 1 == stops) addStop(i, 1);
    }
    cairo_pattern_set_extend(pattern.get(), extendFor(gradient.spread));

    const GradientBox& box = gradient.box;
    const Point half{box.width / 2, box.height / 2};
    const Point centre = box.translation + half;
    // Turning comes before stretching, so the gradient follows the box's proportions. In a box 200
    // by 100, a quarter turn takes (1, 0) to (0, 1) and then to the middle of the bottom edge.
    // Stretching first would carry it 100 from the centre, where the box has just 50.
    cairo::place(pattern,
                 Matrix::rotation(box.rotation).then({half.x, 0, 0, half.y, centre.x, centre.y}));
    cairo_set_source(context, pattern.get());
}

void traceBox(cairo_t* context, const Rect& box, double cornerRadius) {
    // Opposite corners may meet but not overlap: a box of 100 by 20 with a corner radius of 30
    // gets 10.
    const double radius = std::min({cornerRadius, box.width / 2, box.height / 2});
    if (radius <= 0) {
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
        return;
    }
    constexpr double kQuarter = std::numbers::pi / 2;
    const Rect centres = box.inflated(-radius, -radius);
    // The arcs run clockwise from the bottom right corner, as y points down. Cairo joins each arc
    // to the one before with a straight line, which draws the sides.
    cairo_arc(context, centres.right(), centres.bottom(), radius, 0, kQuarter);
    cairo_arc(context, centres.x, centres.bottom(), radius, kQuarter, 2 * kQuarter);
    cairo_arc(context, centres.x, centres.y, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(context, centres.right(), centres.y, radius, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(context);
}

Rect grownToHold(const Rect& box, Point point) {
    return Rect::fromEdges(std::min(box.x, point.x), std::min(box.y, point.y),
                           std::max(box.right(), point.x), std::max(box.bottom(), point.y));
}

}  // namespace

void Graphics::beginFill(Rgb color, double alpha) {
    style_.fill = Solid{color, alpha};
    // Ends the current line but leaves the pen in place, so the next `lineTo` begins a figure
    // there with the new fill.
    penDown_ = false;
}

void Graphics::beginGradientFill(Gradient gradient) {
    style_.fill = std::move(gradient);
    penDown_ = false;
}

void Graphics::endFill() {
    style_.fill = {};
    penDown_ = false;
}

void Graphics::lineStyle(double width, Rgb color, double alpha) {
    style_.line = Line{width, {color, alpha}};
    penDown_ = false;
}

void Graphics::drawRoundRect(const Rect& rect, double cornerRadius) {
    // Puts a rectangle of negative size the right way round: x 10 with width -4 becomes 6 to 10.
    const Rect box = grownToHold({rect.x, rect.y}, {rect.right(), rect.bottom()});
    figures_.push_back({.style = style_, .box = box, .cornerRadius = cornerRadius});
    penDown_ = false;
    ++version_;
}

void Graphics::drawCircle(Point centre, double radius) {
    // A square whose corner radius is half its side: radius 5 gives a box of 10 by 10 with corners
    // of 5.
    drawRoundRect(Rect{centre.x, centre.y}.inflated(radius, radius), radius);
}

void Graphics::moveTo(Point point) {
    pen_ = point;
    penDown_ = false;
}

void Graphics::lineTo(Point point) {
    // The first line after the pen was lifted adds a figure that starts at the pen; later ones
    // extend it. A raised flag therefore means that the last figure exists and is a line.
    if (!std::exchange(penDown_, true)) {
        figures_.push_back({.style = style_, .box = {pen_.x, pen_.y}, .points = {pen_}});
    }
    Figure& figure = figures_.back();
    figure.points.push_back(point);
    figure.box = grownToHold(figure.box, point);
    pen_ = point;
    ++version_;
}

void Graphics::clear() {
    figures_.clear();
    style_ = {};
    // Lowers the flag too, which matters because no figure is left for `lineTo` to extend.
    moveTo({});
    ++version_;
}

Rect Graphics::bounds() const {
    Rect all;
    for (const Figure& figure : figures_) {
        const std::optional<Line>& line = figure.style.line;
        // A line lies half on each side of its path, so a width of 4 adds 2. A hairline counts as
        // 1 unit wide here.
        const double reach = !line ? 0 : line->width > 0 ? line->width / 2 : 0.5;
        all = all.united(figure.box.inflated(reach, reach));
    }
    return all;
}

void Graphics::drawInto(BitmapData& target, const Matrix& matrix) const {
    const IntRect area = enclosingPixels(matrix.apply(bounds())).intersection(target.rect());
    if (area.empty() || !cairo::usable(matrix)) return;
    // The root of the change in area is the average scale: at double size the determinant is 4, so
    // the width is 0.5 and covers one pixel.
    const double hairline = 1 / std::sqrt(std::abs(matrix.determinant()));

    const cairo::Context owned = cairo::contextFor(target, area);
    cairo_t* context = owned.get();
    cairo::setMatrix(owned, matrix);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    // Round joins stay within half the line's width, as `bounds` assumes; mitred ones could stick
    // out beyond the area.
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);

    for (const Figure& figure : figures_) {
        cairo_new_path(context);
        if (figure.points.empty()) traceBox(context, figure.box, figure.cornerRadius);
        // With no current point yet, Cairo takes the first `cairo_line_to` as a move.
        for (const Point point : figure.points) cairo_line_to(context, point.x, point.y);

        const auto& [fill, line] = figure.style;
        if (const auto* solid = std::get_if<Solid>(&fill)) {
            setSource(context, solid->color, solid->alpha);
            // Keeps the path for the line, which is stroked afterwards and so lies over the fill.
            // An open line is filled as if closed, but its stroke stays open.
            cairo_fill_preserve(context);
        } else if (const auto* gradient = std::get_if<Gradient>(&fill)) {
            setSource(context, *gradient);
            cairo_fill_preserve(context);
        }
        if (line) {
            setSource(context, line->paint.color, line->paint.alpha);
            cairo_set_line_width(context, line->width > 0 ? line->width : hairline);
            cairo_stroke(context);
        }
    }
}

}  // namespace qb
