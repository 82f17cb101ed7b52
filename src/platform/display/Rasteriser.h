#pragma once

#include <optional>

#include "platform/display/Painter.h"
#include "platform/raster/Draw.h"

namespace qb {

class DisplayObject;

/// The painter that draws into a pixel buffer, on the CPU.
class Rasteriser final : public Painter {
public:
    explicit Rasteriser(BitmapData& target) : target_(target) {}

    void draw(const Texture& texture, const Rect& area, Paint paint,
              const RenderState& state) override;
    void fill(const Rect& area, Rgb color, const RenderState& state) override;

private:
    void stretch(const BitmapData& source, const IntRect& part, const Rect& area, Paint paint,
                 const RenderState& state);

    BitmapData& target_;
};

/// As for a pixel buffer, and applied to the object as a whole. Each picture in it is smoothed or
/// not as it is on screen.
struct DrawObjectOptions {
    /// From the object's own coordinates to the target's pixels.
    Matrix matrix;
    ColorTransform colorTransform;
    BlendMode blend = BlendMode::Normal;
    std::optional<IntRect> clip;
};

/// Draws an object with its descendants, mask and filters. Its own position, scale, rotation, alpha
/// and visibility do not count; pass its `transform()` as the matrix to draw it where it lies.
void drawObject(BitmapData& target, DisplayObject& object, const DrawObjectOptions& options = {});

}  // namespace qb
