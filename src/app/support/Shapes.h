#pragma once

#include "app/support/clsGradient.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

/// Vector drawings.
namespace qb::clsSupport {

/// A shape, in spite of the name: a rectangle at the origin, filled with the gradient.
Ref<Shape> CreateGradientBitmapData(double width, double height, const clsGradient& gradient);

/// Adds a filled rectangle with a hairline border to the sprite's drawing.
void FillSprite(Sprite& sprite, Rgb color = kBlack, const Rect& area = {0, 0, 1, 1});

/// Adds a cross on the sprite's origin, with arms of length `size`.
void DrawCross(Sprite& sprite, Rgb color, double lineWidth, double size, double alpha = 1);

}  // namespace qb::clsSupport
