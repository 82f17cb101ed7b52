#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/geom/Rect.h"
#include "platform/text/Font.h"

namespace qb {

struct TextLine {
    std::string text;   ///< With the blanks at which it was wrapped, without a line break.
    double x = 0;       ///< From the box's left edge.
    double y = 0;       ///< From the box's top edge to the line's.
    double width = 0;   ///< Blanks at which the line was wrapped don't count; any others do.
    double height = 0;  ///< Ascent, descent and leading.
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

/// The room for a text, gutter and margins included. A side that is left out follows the text.
struct TextBox {
    std::optional<double> width;
    std::optional<double> height;
    bool wordWrap = false;  ///< Needs a width.
};

/// A text broken into lines and aligned in a box. What does not fit overflows; none of it is lost.
class TextLayout {
public:
    struct PlacedGlyph {
        std::uint32_t id = 0;
        Point baseline;
    };

    TextLayout(std::string_view text, const TextFormat& format, const TextBox& box = {});

    const Font& font() const { return *font_; }
    double fontSize() const { return size_; }
    bool bold() const { return bold_; }

    const Rect& box() const { return box_; }

    /// At least one, even for an empty text.
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }

    /// The widest line, and all lines with the leading between them.
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }

private:
    void addParagraph(std::string_view text, const TextFormat& format, double room);
    void addLine(std::string_view text, std::span<const Font::Glyph> glyphs, double leading);
    void align(const TextFormat& format);

    Ref<const Font> font_;
    double size_;
    bool bold_;
    Rect box_;
    double textWidth_ = 0;
    double textHeight_ = 0;
    std::vector<TextLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<std::size_t> lineEnds_;  ///< For each line, the index after its last glyph.
};

}  // namespace qb
