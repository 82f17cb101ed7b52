/*
 * Records what a display object draws instead of painting it. The constructor renders the object
 * once, with the given matrix, and the results then lie in drawn and filled in the order of the
 * calls.
 */
#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace qb {

/// What an object draws, with areas in the target's pixels.
struct RecordingPainter : Painter {
    struct Drawn {
        Texture texture;
        Rect area;
        Rgb tint;
    };

    explicit RecordingPainter(Borrowed<DisplayObject> object, const Matrix& matrix = {}) {
        object->render(*this, {.matrix = matrix});
    }

    void draw(const Texture& texture, const Rect& area, Paint paint,
              const RenderState& state) override {
        // The area arrives in the object's own coordinates and is moved through the matrix here,
        // so a test sees the scale and position on the screen.
        drawn.push_back({texture, state.matrix.apply(area), paint.tint});
    }

    // Keeps the area alone, so tests cannot tell fills apart by colour.
    void fill(const Rect& area, Rgb /*color*/, const RenderState& state) override {
        filled.push_back(state.matrix.apply(area));
    }

    std::vector<Drawn> drawn;
    std::vector<Rect> filled;
};

}  // namespace qb
