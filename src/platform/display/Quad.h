#pragma once

#include "platform/display/DisplayObject.h"

namespace qb {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = kWhite)
        : color(color), area_{0, 0, width, height} {}

    Rgb color;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(area_); }

protected:
    void paint(Painter& painter, const RenderState& state) override {
        painter.fill(area_, color, state);
    }

private:
    Rect area_;
};

/// An unseen rectangle that takes touches, to lay over a button that is part of a picture.
class HotSpot : public Quad {
public:
    explicit HotSpot(const Rect& area) : Quad(area.width, area.height) {
        moveTo(area.topLeft());
        alpha = 0;
    }
};

}  // namespace qb
