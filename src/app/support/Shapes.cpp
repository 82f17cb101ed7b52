/*
 * Draws simple vector figures through the Graphics of a shape or sprite. One function returns a
 * new shape, while the others add to the drawing of the sprite they are given.
 */
#include "app/support/Shapes.h"

#include "platform/raster/Graphics.h"

namespace qb::clsSupport {

Ref<Shape> CreateGradientBitmapData(double width, double height, const clsGradient& gradient) {
    auto shape = make<Shape>();
    Graphics& drawing = shape->graphics();
    // The gradient is fitted to the same width and height as the rectangle that it fills.
    drawing.beginGradientFill(gradient.over(width, height));
    drawing.drawRect({0, 0, width, height});
    drawing.endFill();
    return shape;
}

void FillSprite(Sprite& sprite, Rgb color, const Rect& area) {
    Graphics& drawing = sprite.graphics();
    drawing.lineStyle(0, color);
    drawing.beginFill(color);
    drawing.drawRect(area);
    drawing.endFill();
}

void DrawCross(Sprite& sprite, Rgb color, double lineWidth, double size, double alpha) {
    Graphics& drawing = sprite.graphics();
    drawing.lineStyle(lineWidth, color, alpha);
    // Each arm's end is mirrored through the origin, so a size of 5 draws lines from -5 to 5, 10
    // long in all.
    for (const Point arm : {Point{size, 0}, Point{0, size}}) {
        drawing.moveTo(-arm);
        drawing.lineTo(arm);
    }
}

}  // namespace qb::clsSupport
