/*
 * Draws textures and solid rectangles into a pixel buffer. Both painter calls end in `stretch`,
 * which finds the pixels reached, renders the mask for those alone and leaves the blending to
 * `drawBitmap`. `drawObject` sends a whole display tree through such a painter, by way of a
 * temporary layer when a colour transform or blend mode must apply to it as one.
 */
#include "platform/display/Rasteriser.h"

#include "platform/display/DisplayObject.h"

namespace qb {
namespace {

/// The mask as it falls on `pixels` of the target.
BitmapData stencilOf(const Mask& mask, const IntRect& pixels) {
    BitmapData stencil(pixels.width, pixels.height);
    Rasteriser painter(stencil);
    // Moves the target's pixel (x, y) to (0, 0) of the stencil. This state has no mask of its own,
    // so drawing the stencil does not ask for another.
    const RenderState state{.matrix = mask.matrix.then(Matrix::translation(-pixels.x, -pixels.y))};
    if (mask.texture.empty()) {
        painter.fill(mask.area, kWhite, state);
    } else {
        painter.draw(mask.texture, mask.area, {.smoothing = mask.smoothing}, state);
    }
    return stencil;
}

}  // namespace

void Rasteriser::draw(const Texture& texture, const Rect& area, Paint paint,
                      const RenderState& state) {
    stretch(*texture.source()->pixels(), texture.region(), area, paint, state);
}

void Rasteriser::fill(const Rect& area, Rgb color, const RenderState& state) {
    // One opaque pixel stretched over the area lets a fill share the path of a texture.
    const BitmapData dot(1, 1, false, color);
    stretch(dot, dot.rect(), area, {.smoothing = false}, state);
}

void Rasteriser::stretch(const BitmapData& source, const IntRect& part, const Rect& area,
                         Paint paint, const RenderState& state) {
    const IntRect reached = enclosingPixels(state.matrix.apply(area))
                                .intersection(roundedToPixels(state.clip))
                                .intersection(target_.rect());
    // Nothing visible is left, so no stencil is made.
    if (reached.empty()) return;

    const BitmapData stencil = state.mask ? stencilOf(*state.mask, reached) : BitmapData();
    // Scales the part to the area: 50 pixels across an area 100 wide give a factor of 2.
    const Matrix overArea{area.width / part.width, 0, 0, area.height / part.height, area.x, area.y};
    drawBitmap(target_, source,
               {.matrix = overArea.then(state.matrix),
                .smoothing = paint.smoothing,
                .colorTransform = ColorTransform::tint(paint.tint, state.alpha),
                .clip = reached,
                .sourceArea = part,
                .mask = state.mask ? &stencil : nullptr,
                .maskPosition = {reached.x, reached.y}});
}

void drawObject(BitmapData& target, DisplayObject& object, const DrawObjectOptions& options) {
    // A clip can only narrow the target, never reach past it.
    const IntRect clip = options.clip.value_or(target.rect()).intersection(target.rect());
    if (options.colorTransform == ColorTransform{} && options.blend == BlendMode::Normal) {
        Rasteriser painter(target);
        object.render(painter, {.matrix = options.matrix, .clip = toRect(clip)});
        return;
    }

    // Flattened first, so that parts which overlap are not faded or erased twice.
    const IntRect area =
        enclosingPixels(options.matrix.apply(object.filteredBounds())).intersection(clip);
    BitmapData layer(area.width, area.height);
    // Default colours and blending send this inner call down the direct path above, so it nests
    // only once.
    drawObject(layer, object,
               {.matrix = options.matrix.then(Matrix::translation(-area.x, -area.y))});
    drawBitmap(target, layer,
               {.matrix = Matrix::translation(area.x, area.y),
                .colorTransform = options.colorTransform,
                .blend = options.blend});
}

}  // namespace qb
