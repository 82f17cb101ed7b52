/*
 * Paints a laid-out text into a bitmap cropped to its ink. One pass over the glyphs measures them,
 * a second draws them with the same pens moved by the frame's corner, and the glow is applied last
 * to the finished letters.
 */
#include "platform/text/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/text/OutlineFont.h"

namespace qb {
namespace {

constexpr int kLongestSide = 4096;

}  // namespace

TextPicture rasterise(const TextLayout& layout, double scale, Rgb color,
                      const std::optional<GlowFilter>& glow) {
    const auto* font = dynamic_cast<const OutlineFont*>(&layout.font());
    if (!font) return {};

    // A baseline on a whole pixel keeps the feet of the letters sharp.
    const auto penFor = [&](const TextLayout::PlacedGlyph& glyph, Point origin) {
        const Point baseline{glyph.baseline.x * scale, std::round(glyph.baseline.y * scale)};
        return OutlineFont::Pen{baseline - origin, layout.fontSize() * scale, layout.bold()};
    };

    Rect ink;
    for (const auto& glyph : layout.glyphs()) {
        ink = ink.united(font->inkBounds(glyph.id, penFor(glyph, {})));
    }
    // A text of blanks alone ends here.
    if (ink.empty()) return {};

    // One clear pixel all round lets smoothing fade the edge instead of cutting it.
    IntRect frame = enclosingPixels(ink).inflated(1, 1);
    if (glow) frame = frame.inflated(glow->scaled(scale).marginX(), glow->scaled(scale).marginY());
    if (std::max(frame.width, frame.height) > kLongestSide) {
        // Measures again at half the scale: a frame 6000 pixels wide comes out at about 3000.
        return rasterise(layout, scale / 2, color, glow);
    }

    TextPicture picture{
        BitmapData(frame.width, frame.height),
        {frame.x / scale, frame.y / scale, frame.width / scale, frame.height / scale}};
    for (const auto& glyph : layout.glyphs()) {
        font->draw(glyph.id, penFor(glyph, frame.topLeft()), color, picture.pixels);
    }
    if (glow) applyGlow(picture.pixels, glow->scaled(scale));
    return picture;
}

}  // namespace qb
