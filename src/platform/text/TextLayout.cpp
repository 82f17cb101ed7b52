/*
 * Breaks a text into lines and places each glyph in a box. The constructor cuts the text at its
 * line breaks; `addParagraph` shapes each piece once and splits its glyphs with `findBreak`, and
 * `addLine` stacks the lines from y = 0. Only when all lines are in is the size of the box known,
 * so `align` comes last and shifts everything into place.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/text/Fonts.h"

namespace qb {
namespace {

// A box made exactly as wide as its text must not wrap it over a rounding error.
constexpr double kFitTolerance = 1e-6;

/// Of the glyphs that are left, how many a line shows and how many it uses up.
struct LineBreak {
    std::size_t shown = 0;
    std::size_t taken = 0;
};

/// Breaks after the last whole word that fits, or inside a word that is wider than a line.
LineBreak findBreak(std::string_view text, std::span<const Font::Glyph> glyphs, double room) {
    // With advances of 1 and room for 3.5, "ab cd" passes the blank with `afterWord` = {2, 3} and
    // overflows at "c": "ab" is shown and the blank used up. "abcd" has no blank to break at and
    // gives {3, 3}.
    LineBreak afterWord;
    std::size_t inkEnd = 0;
    double width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        // A blank never overflows a line itself. Leading blanks make no break, as there is no word
        // before them.
        if (text[glyphs[i].source] == ' ') {
            if (inkEnd > 0) afterWord = {inkEnd, i + 1};
            continue;
        }
        // Glyphs of one character share a source and stay together. The first glyph never breaks,
        // so each line takes at least one and the loop in `addParagraph` ends.
        const bool startsCharacter = i > 0 && glyphs[i].source != glyphs[i - 1].source;
        if (startsCharacter && width > room + kFitTolerance) {
            return afterWord.taken > 0 ? afterWord : LineBreak{i, i};
        }
        inkEnd = i + 1;
    }
    return {glyphs.size(), glyphs.size()};
}

/// The part of the spare room that goes before the text.
template <class Align>
double shareBefore(Align align) {
    // 0, 0.5 or 1, from the order of the values in `HAlign` and `VAlign`.
    return static_cast<int>(align) / 2.0;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, const TextBox& box)
    : font_(fonts().find(format.font)),
      size_(format.size < 0 ? font_->nativeSize() : format.size),
      bold_(format.bold) {
    const double sides = 2 * font_->gutter() + format.leftMargin + format.rightMargin;
    const double room =
        box.wordWrap && box.width ? *box.width - sides : std::numeric_limits<double>::infinity();
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        addParagraph(text.substr(0, end), format, room);
        if (end == std::string_view::npos) break;
        // "\r\n" counts as one break. A text that ends in a break gets an empty last line.
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    box_.width = box.width.value_or(textWidth_ + sides);
    box_.height = box.height.value_or(textHeight_ + 2 * font_->gutter());
    align(format);
}

void TextLayout::addParagraph(std::string_view text, const TextFormat& format, double room) {
    std::vector<Font::Glyph> shaped = font_->shape(text, format.kerning);
    for (Font::Glyph& glyph : shaped) {
        // Glyphs without an advance, such as accents set over a letter, get no spacing, which
        // would pull them apart from what follows.
        if (glyph.advance != 0) glyph.advance = glyph.advance * size_ + format.letterSpacing;
        glyph.offset = glyph.offset * size_;
    }

    std::span<const Font::Glyph> rest = shaped;
    std::size_t start = 0;
    // Runs once even without glyphs, so an empty paragraph still gets its line.
    do {
        const auto [shown, taken] = findBreak(text, rest, room);
        const std::size_t end = taken < rest.size() ? rest[taken].source : text.size();
        addLine(text.substr(start, end - start), rest.first(shown), format.leading);
        rest = rest.subspan(taken);
        start = end;
    } while (!rest.empty());
}

void TextLayout::addLine(std::string_view text, std::span<const Font::Glyph> glyphs,
                         double leading) {
    const auto [ascent, descent] = font_->metrics();
    TextLine line{.text = std::string(text),
                  .y = lines_.empty() ? 0 : textHeight_ + leading,
                  .height = (ascent + descent) * size_ + leading,
                  .ascent = ascent * size_,
                  .descent = descent * size_,
                  .leading = leading};
    for (const Font::Glyph& glyph : glyphs) {
        glyphs_.push_back({glyph.id, Point{line.width, line.y + line.ascent} + glyph.offset});
        line.width += glyph.advance;
    }
    textWidth_ = std::max(textWidth_, line.width);
    // Leaves out leading after the last line. With ascent 9, descent 3 and leading 2, two lines
    // start at 0 and 14 and the height is 26.
    textHeight_ = line.y + line.ascent + line.descent;
    lineEnds_.push_back(glyphs_.size());
    lines_.push_back(std::move(line));
}

// Must run only once, since it adds to the positions it finds. Spare room may be negative: a
// centred line that is too wide then spills over on both sides.
void TextLayout::align(const TextFormat& format) {
    const Rect inside = box_.inflated(-font_->gutter(), -font_->gutter());
    const double room = inside.width - format.leftMargin - format.rightMargin;
    const double top = inside.y + (inside.height - textHeight_) * shareBefore(format.vAlign);
    std::size_t glyph = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        TextLine& line = lines_[i];
        line.x = inside.x + format.leftMargin + (room - line.width) * shareBefore(format.align);
        line.y += top;
        for (; glyph < lineEnds_[i]; ++glyph) glyphs_[glyph].baseline += {line.x, top};
    }
}

}  // namespace qb
