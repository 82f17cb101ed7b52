/*
 * Draws an object with its filters through a cached picture. Each time, the object is first
 * painted into a survey that touches no pixels but gathers the extent and a fingerprint. The real
 * rasterising and the glows run only if the fingerprint or the density differs from the last one.
 */
#include "platform/display/FilterLayer.h"

#include <bit>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rasteriser.h"

namespace qb {
namespace {

/// Finds where an object draws, and a fingerprint that changes whenever its picture would.
class Survey final : public Painter {
public:
    Rect extent;
    std::uint64_t fingerprint = 0;

    void draw(const Texture& texture, const Rect& area, Paint paint,
              const RenderState& state) override {
        notePicture(texture, area, state.matrix);
        note(paint.tint, paint.smoothing, state.alpha);
        noteRect(state.clip);
        if (state.mask) notePicture(state.mask->texture, state.mask->area, state.mask->matrix);
        extent = extent.united(state.matrix.apply(area).intersection(state.clip));
    }

    void fill(const Rect& area, Rgb color, const RenderState& state) override {
        draw({}, area, {color}, state);
    }

    // The order of the values matters, as each is mixed into the result of those before it. The
    // shift brings high bits down, so that they affect the low ones in the next round.
    void note(auto... values) {
        for (const double value : {static_cast<double>(values)...}) {
            fingerprint = (fingerprint ^ std::bit_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15;
            fingerprint ^= fingerprint >> 32;
        }
    }

private:
    void noteRect(const Rect& rect) { note(rect.x, rect.y, rect.width, rect.height); }

    void notePicture(const Texture& texture, const Rect& area, const Matrix& matrix) {
        // The pixels are not read: the source's id and version stand for them.
        if (texture.source()) note(texture.source()->id(), texture.source()->version());
        noteRect(toRect(texture.region()));
        noteRect(area);
        note(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
    }
};

}  // namespace

void FilterLayer::paint(DisplayObject& object, Painter& painter, const RenderState& state) {
    const int density = picture_.densityFor(object.filteredBounds(), state.matrix);
    const Matrix enlarged = Matrix::scaling(density, density);

    Survey survey;
    // Painted with the enlargement alone, not with `state`, so an object that merely moves or
    // fades on screen keeps its fingerprint and its cached picture.
    object.paint(survey, {.matrix = enlarged});
    if (survey.extent.empty()) return;
    for (const GlowFilter& filter : object.filters) {
        // The survey measures in enlarged pixels, so the filter must be scaled alike before its
        // margins widen the extent.
        const GlowFilter glow = filter.scaled(density);
        survey.note(glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality,
                    glow.knockout);
        survey.extent = survey.extent.inflated(glow.marginX(), glow.marginY());
    }

    // The extent goes back to units here: 120 pixels at density 2 are 60 units.
    picture_.paint(painter, state, enlarged.inverted().apply(survey.extent), density,
                   survey.fingerprint, [&](BitmapData& pixels, const Matrix& matrix) {
                       Rasteriser rasteriser(pixels);
                       object.paint(rasteriser, {.matrix = matrix});
                       for (const GlowFilter& filter : object.filters) {
                           // Uses the buffer's real scale, which is below `density` when the
                           // picture had to be shrunk to the size limit.
                           applyGlow(pixels, filter.scaled(matrix.a));
                       }
                   });
}

}  // namespace qb
