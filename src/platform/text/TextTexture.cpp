#include "platform/text/TextTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/Fonts.h"
#include "platform/text/TextPicture.h"

namespace qb {
namespace {

constexpr double kSameScale = 1.001;
constexpr double kStretchWhileMoving = 1.25;

bool within(double factor, double a, double b) {
    return a <= b * factor && b <= a * factor;
}

}  // namespace

// While the scale is animated a near one will do; the exact one follows when it comes to rest.
bool TextTexture::suits(double shownScale) const {
    const bool atRest = shownScale == lastShownScale_;
    return within(atRest ? kSameScale : kStretchWhileMoving, scale_, shownScale);
}

void TextTexture::paint(Painter& painter, RenderState state, const TextLayout& layout, Rgb color,
                        const std::optional<GlowFilter>& glow) {
    Matrix& matrix = state.matrix;
    if (!matrix.invertible()) return;
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));

    // White letters can be tinted for nothing, but a tint would colour their glow too.
    const Rgb ink = glow ? color : kWhite;
    if (ink != ink_ || !suits(scale)) {
        TextPicture picture = rasterise(layout, scale, ink, glow);
        texture_ = fonts().sheet.add(std::move(picture.pixels));
        area_ = picture.area;
        ink_ = ink;
        scale_ = scale;
    }
    lastShownScale_ = scale;
    if (texture_.empty()) return;

    // Upright text lies on whole pixels, where smoothing can't blur it.
    if (matrix.b == 0 && matrix.c == 0) {
        matrix.tx = std::round(matrix.tx);
        matrix.ty = std::round(matrix.ty);
    }
    painter.draw(texture_, area_, {.tint = glow ? kWhite : color}, state);
}

}  // namespace qb
