#pragma once

#include "platform/display/Texture.h"
#include "platform/geom/Matrix.h"
#include "platform/raster/Color.h"

namespace qb {

/// A picture whose alpha scales whatever is drawn through it. Nothing shows outside it.
struct Mask {
    Texture texture;  ///< empty for a solid rectangle
    Rect area;        ///< what the texture is stretched over
    Matrix matrix;    ///< from the coordinates of `area` to the target's pixels
    bool smoothing = false;
};

/// What an object inherits from its ancestors while it is drawn.
struct RenderState {
    static constexpr Rect kEverywhere{-1e7, -1e7, 2e7, 2e7};

    Matrix matrix;  ///< from the object's own coordinates to the target's pixels
    double alpha = 1;
    const Mask* mask = nullptr;  ///< the innermost mask
    Rect clip = kEverywhere;     ///< in the target's pixels; lies within the bounds of every mask
};

struct Paint {
    Rgb tint = kWhite;  ///< multiplies the texture's colours
    bool smoothing = true;
};

/// Everything on a stage comes down to textured and solid rectangles. The GPU renderer and the CPU
/// rasteriser are the two painters.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches the texture, which is never empty, over `area`.
    virtual void draw(const Texture& texture, const Rect& area, Paint paint,
                      const RenderState& state) = 0;
    virtual void fill(const Rect& area, Rgb color, const RenderState& state) = 0;
};

}  // namespace qb
