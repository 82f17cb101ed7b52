#pragma once

#include <utility>

#include "platform/display/DisplayObject.h"

namespace qb {

/// Shows a texture, one unit a pixel. It is hit on its whole rectangle.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture = {}) : texture(std::move(texture)) {}

    Texture texture;
    Rgb color = kWhite;  ///< multiplies the texture's colours
    bool smoothing = true;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(area()); }

protected:
    void paint(Painter& painter, const RenderState& state) override {
        if (!texture.empty()) painter.draw(texture, area(), {color, smoothing}, state);
    }

private:
    Rect area() const { return toRect({0, 0, texture.width(), texture.height()}); }
};

}  // namespace qb
