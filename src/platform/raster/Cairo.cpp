/*
 * Lets cairo draw into and read from pixel buffers without copying them. Contexts and patterns
 * point into the buffer's own memory, so the buffer must outlive them.
 */
#include "platform/raster/Cairo.h"

#include <cairo.h>

namespace qb::cairo {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The area must lie inside the image. The stride is that of the whole image, so each row of the
// area starts at the right pixel.
Surface surfaceFor(const BitmapData& image, const IntRect& area) {
    // cairo has no read-only surface; it writes only to the one that a context is made for.
    auto* corner = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(image.row(area.y) + area.x));
    return {cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_ARGB32, area.width,
                                                area.height, image.width() * sizeof(Pixel)),
            cairo_surface_destroy};
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

}  // namespace

void Release::operator()(cairo_t* context) const {
    cairo_destroy(context);
}

void Release::operator()(cairo_pattern_t* pattern) const {
    cairo_pattern_destroy(pattern);
}

Context contextFor(BitmapData& target, const IntRect& area) {
    // The change is recorded before any drawing, so drawing should end before the changes are
    // taken.
    target.markChanged(area);
    const Surface surface = surfaceFor(target, area);
    // Lets callers use the whole buffer's coordinates: for an area at (10, 20), that point lands
    // on the surface's first pixel.
    cairo_surface_set_device_offset(surface.get(), -area.x, -area.y);
    // The context keeps its own reference to the surface, so the local one may be released.
    return Context(cairo_create(surface.get()));
}

Pattern patternFor(const BitmapData& source, const IntRect& area) {
    return Pattern(cairo_pattern_create_for_surface(surfaceFor(source, area).get()));
}

bool usable(const Matrix& matrix) {
    // The translation plays no part in whether a matrix can be inverted, so it is checked
    // separately.
    return matrix.invertible() && std::isfinite(matrix.tx) && std::isfinite(matrix.ty);
}

void setMatrix(const Context& context, const Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_set_matrix(context.get(), &converted);
}

void place(const Pattern& pattern, const Matrix& placement) {
    // cairo wants the way from the drawing back to the pattern, hence the inverse. For a shift of
    // 5 to the right, x = 5 reads the pattern at 0.
    const cairo_matrix_t converted = toCairo(placement.inverted());
    cairo_pattern_set_matrix(pattern.get(), &converted);
}

}  // namespace qb::cairo
