#pragma once

#include <string>
#include <vector>

#include "platform/raster/BitmapData.h"
#include "platform/text/TextField.h"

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

/// Gives a field the format, shrunk a point at a time until the field fits the box, and answers the
/// field's text. The format keeps the size that was reached, 4 points at the least.
std::string AutoResizeText(TextField& field, TextFormat& format, double width, double height,
                           bool forceWrappingByNewLine = false);

void resetTextFormat(TextFormat& format);

/// The texts of laid-out lines, joined by "\n".
std::string joinLines(const std::vector<TextLine>& lines);

}  // namespace qb::clsSupport
