#pragma once

#include "platform/raster/BitmapData.h"

namespace qb {

/// An outer glow: a picture's silhouette, blurred and coloured, behind the picture.
struct GlowFilter {
    Rgb color = kBlack;
    double alpha = 1;
    double blurX = 6;  ///< The width of the blur's box, in pixels.
    double blurY = 6;
    double strength = 2;    ///< Multiplies the blurred silhouette; a high one makes an outline.
    int quality = 1;        ///< How many times the blur is applied.
    bool knockout = false;  ///< Leaves only the glow, with a hole where the picture was.

    /// How many pixels the glow reaches beyond the picture on each side.
    int marginX() const;
    int marginY() const;

    /// The same glow for a picture that is drawn `factor` times as large.
    GlowFilter scaled(double factor) const;

    bool operator==(const GlowFilter&) const = default;
};

/// Works in place, so the picture needs the glow's margin of clear pixels round it.
void applyGlow(BitmapData& image, const GlowFilter& glow);

}  // namespace qb
