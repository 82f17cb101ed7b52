#pragma once

#include <string>
#include <vector>

#include "platform/raster/BitmapData.h"
#include "platform/text/TextLayout.h"

namespace qb::clsSupport {

struct TextImageOptions {
    bool wordWrap = true;
    bool showBorder = false;
    bool forceWrappingByNewLine = false;  ///< gives the text back with "\n" wherever it wrapped
    double leading = 0;
    double letterSpacing = 0;
    bool kerning = false;
};

struct TextImages {
    BitmapData image;
    std::vector<TextLine> lines;
    std::string text;
};

/// Draws a text in white, shrunk a point at a time until it fits the box. One that fits at no size
/// is drawn at 4 points, in a larger image.
TextImages CreateTextImages(const std::string& text, const std::string& font, double fontSize,
                            const std::string& alignment, double width, double height,
                            const TextImageOptions& options = {});

/// The texts of laid-out lines, joined by "\n".
std::string joinLines(const std::vector<TextLine>& lines);

}  // namespace qb::clsSupport
