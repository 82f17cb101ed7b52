#pragma once

#include <string>

#include "platform/raster/Color.h"

namespace qb {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// As a size: the one that a bitmap font was drawn at.
inline constexpr double kNativeFontSize = -1;
inline constexpr double kDefaultFontSize = 12;

/// How a text is set. Lengths are in the units of whatever shows it.
struct TextFormat {
    std::string font;  ///< A name known to `Fonts`; any other gives the default font.
    double size = kDefaultFontSize;
    Rgb color = kBlack;
    bool bold = false;  ///< Thickens an outline font that is not bold already.
    HAlign align = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    double leading = 0;  ///< Extra room between lines.
    double letterSpacing = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    bool kerning = true;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace qb
