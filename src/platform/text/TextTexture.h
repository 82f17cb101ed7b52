#pragma once

#include <optional>

#include "platform/display/Painter.h"
#include "platform/raster/Glow.h"
#include "platform/text/TextLayout.h"

namespace qb {

/// Keeps a text in an outline font as a texture, at the resolution at which it is shown.
class TextTexture {
public:
    /// Call it when the layout or the glow changes. A change of colour needs no call.
    void discard() { scale_ = 0; }

    void paint(Painter& painter, RenderState state, const TextLayout& layout, Rgb color,
               const std::optional<GlowFilter>& glow);

private:
    bool suits(double shownScale) const;

    Texture texture_;
    Rect area_;
    Rgb ink_ = kWhite;
    double scale_ = 0;
    double lastShownScale_ = 0;
};

}  // namespace qb
