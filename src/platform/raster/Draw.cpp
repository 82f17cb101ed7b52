/*
 * Draws a bitmap through Cairo under a matrix. It first narrows the work to the target pixels that
 * can change and returns early if there are none. Then it recolours or copies the source if
 * needed, wraps it in a pattern, clips to the picture's outline and paints, through the mask if
 * there is one.
 */
#include "platform/raster/Draw.h"

#include <cairo.h>

#include "platform/raster/Cairo.h"

namespace qb {
namespace {

cairo_filter_t filterFor(const DrawOptions& options) {
    if (!options.smoothing) return CAIRO_FILTER_NEAREST;
    // Below half size, bilinear sampling would skip pixels; above, it is as good and far faster.
    const bool shrunk = std::abs(options.matrix.determinant()) < 0.25;
    return shrunk ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

/// Upright edges fall on whole pixels, so that pictures drawn side by side leave no seam.
void clipToPicture(const cairo::Context& context, const Rect& picture, const DrawOptions& options) {
    const Matrix& matrix = options.matrix;
    const bool upright = matrix.b == 0 && matrix.c == 0;
    cairo_set_antialias(context.get(), options.smoothing && !upright ? CAIRO_ANTIALIAS_DEFAULT
                                                                     : CAIRO_ANTIALIAS_NONE);
    cairo::setMatrix(context, matrix);
    cairo_rectangle(context.get(), 0, 0, picture.width, picture.height);
    cairo_clip(context.get());
}

}  // namespace

void drawBitmap(BitmapData& target, const BitmapData& source, const DrawOptions& options) {
    const bool erase = options.blend == BlendMode::Erase;
    const IntRect part = options.sourceArea.value_or(source.rect()).intersection(source.rect());
    if (part.empty() || !cairo::usable(options.matrix) || (erase && !target.transparent())) return;

    const Rect picture = toRect({0, 0, part.width, part.height});
    const auto [maskX, maskY] = options.maskPosition;
    IntRect area = enclosingPixels(options.matrix.apply(picture)).intersection(target.rect());
    if (options.clip) area = area.intersection(*options.clip);
    if (options.mask) area = area.intersection(options.mask->rect().translated(maskX, maskY));
    if (area.empty()) return;

    std::optional<BitmapData> copy;
    // Reading from the buffer being painted would mix old and new pixels, so drawing into itself
    // also goes through a copy, even with a transform that changes nothing.
    if (options.colorTransform != ColorTransform{} || &source == &target) {
        copy = transformed(source, part, options.colorTransform);
    }
    const cairo::Pattern pattern =
        copy ? cairo::patternFor(*copy, copy->rect()) : cairo::patternFor(source, part);
    cairo_pattern_set_filter(pattern.get(), filterFor(options));
    // Samples at the rim repeat the edge pixels in place of blending with transparency. The
    // pattern then has no end of its own, and the clip is what bounds it.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);

    const cairo::Context context = cairo::contextFor(target, area);
    clipToPicture(context, picture, options);
    cairo_set_source(context.get(), pattern.get());
    cairo_set_operator(context.get(), erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    if (options.mask) {
        // The mask lies in target pixels, so the picture's matrix is replaced here. Cairo fixed
        // the source and the clip under the earlier matrix, and this must therefore come after
        // both.
        cairo::setMatrix(context, Matrix::translation(maskX, maskY));
        cairo_mask(context.get(), cairo::patternFor(*options.mask, options.mask->rect()).get());
    } else {
        cairo_paint(context.get());
    }
}

}  // namespace qb
