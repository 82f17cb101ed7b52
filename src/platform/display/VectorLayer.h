#pragma once

#include "platform/display/CachedPicture.h"
#include "platform/raster/Graphics.h"

namespace qb {

/// A display object's vector drawing, with the texture that shows it.
class VectorLayer {
public:
    Graphics graphics;

    void paint(Painter& painter, const RenderState& state) {
        const Rect bounds = graphics.bounds();
        picture_.paint(painter, state, bounds, picture_.densityFor(bounds, state.matrix),
                       graphics.version(), [this](BitmapData& pixels, const Matrix& matrix) {
                           graphics.drawInto(pixels, matrix);
                       });
    }

private:
    CachedPicture picture_;
};

}  // namespace qb
