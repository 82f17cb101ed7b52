#pragma once

#include <cstdint>

#include "platform/display/Painter.h"

namespace qb {

/// A texture of something that is costly to draw, made again only when that has changed or is
/// shown larger than ever before.
class CachedPicture {
public:
    /// The whole number of pixels a unit at which `bounds` stay sharp under `matrix`, memory
    /// allowing.
    int densityFor(const Rect& bounds, const Matrix& matrix) const;

    /// Paints the picture. When `version` or `density` is new, `redraw(pixels, matrix)` first fills
    /// a clear buffer that covers `bounds`; the matrix leads from units to that buffer.
    template <class Redraw>
    void paint(Painter& painter, const RenderState& state, const Rect& bounds, int density,
               std::uint64_t version, Redraw redraw) {
        if (version != version_ || density != density_) {
            version_ = version;
            density_ = density;
            const Ref<BitmapData> pixels = renew(bounds);
            redraw(*pixels, toPixels_);
        }
        if (texture_.empty()) return;
        const Rect whole = toRect(texture_.region());
        painter.draw(texture_, toPixels_.inverted().apply(whole), {}, state);
    }

private:
    Ref<BitmapData> renew(const Rect& bounds);

    Texture texture_;
    Matrix toPixels_;
    int density_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace qb
