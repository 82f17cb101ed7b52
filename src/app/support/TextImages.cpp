/*
 * Fits text into a box by lowering its font size, either to draw it into a new image or to adjust
 * a field that already exists. Both routes share `shrinkToFit`, which lays the field out again at
 * each size and measures it. Only afterwards is a wrapping field given a snug width, since that
 * depends on the final layout. Line breaks are read from the finished layout too.
 */
#include "app/support/TextImages.h"

#include <cmath>
#include <sstream>

#include "app/core/App.h"
#include "platform/display/Rasteriser.h"
#include "platform/text/Unicode.h"

namespace qb::clsSupport {
namespace {

constexpr double kSmallestSize = 4;
constexpr double kSideMargin = 2;
constexpr int kPadding = 4;

// Letter case is ignored, and any name other than "center" or "right" means left.
HAlign alignmentNamed(const std::string& alignment) {
    const std::string name = toLowerCase(alignment);
    if (name == "center") return HAlign::Center;
    return name == "right" ? HAlign::Right : HAlign::Left;
}

/// Gives the field the size of its text; one that wraps keeps `width`.
void sizeToText(TextField& field, double width) {
    field.setAutoSize(field.wordWrap() ? AutoSize::Height : AutoSize::Both);
    field.setSize(width, 0);
    // Automatic sizing is off again here, so that the sizes callers set next are kept.
    field.setAutoSize(AutoSize::None);
}

enum class Measure { Exact, WholeUnits };

// Tries the starting size, then one less each time, while it is at least 4: from 12.5 the last try
// is 4.5. If none fits, the field stays as the last try left it. A starting size under 4 skips the
// loop, and the field isn't resized at all.
void shrinkToFit(TextField& field, double width, double height, Measure measure) {
    // Read once, because `setFontSize` changes the format's size during the loop.
    const double largest = field.format().size;
    for (int less = 0; largest - less >= kSmallestSize; ++less) {
        field.setFontSize(largest - less);
        sizeToText(field, width);
        if (measure == Measure::WholeUnits) {
            // Rounding outwards comes before the comparison, so a box from 0 to 99.4 counts as 100
            // wide and fails a limit of 99.5.
            const IntRect whole = enclosingPixels(field.localBounds());
            field.setSize(whole.width, whole.height);
        }
        const Rect box = field.localBounds();
        if (box.width <= width && box.height <= height) return;
    }
}

/// A width at which a field that wraps holds its lines with little to spare.
double snugWidth(const TextField& field) {
    return field.layout().textWidth() + kPadding + field.format().size;
}

/// How much of a change in width is made up on the left.
double anchorOf(HAlign align) {
    if (align == HAlign::Center) return 0.5;
    return align == HAlign::Right ? 1 : 0;
}

}  // namespace

TextImages CreateTextImages(const std::string& text, const std::string& font, double fontSize,
                            const std::string& alignment, double width, double height,
                            const TextImageOptions& options) {
    const auto field = make<TextField>(width, height, text,
                                       TextFormat{.font = font,
                                                  .size = fontSize,
                                                  .color = kWhite,
                                                  .align = alignmentNamed(alignment),
                                                  .vAlign = VAlign::Top,
                                                  .leading = options.leading,
                                                  .letterSpacing = options.letterSpacing,
                                                  .leftMargin = kSideMargin,
                                                  .rightMargin = kSideMargin,
                                                  .kerning = options.kerning});
    field->setWordWrap(options.wordWrap);
    if (options.showBorder) field->border = kWhite;

    shrinkToFit(*field, width, height, Measure::WholeUnits);
    if (options.wordWrap) field->setSize(std::ceil(snugWidth(*field)), field->height());

    const IntRect box = enclosingPixels(field->localBounds());
    BitmapData image(box.width + kPadding, box.height + kPadding);
    // The image is larger than the field by `kPadding` each way, so moving the text one pixel
    // right doesn't cut it off.
    drawObject(image, *field, {.matrix = Matrix::translation(1, 0)});
    return {std::move(image), field->lines(),
            options.forceWrappingByNewLine ? joinLines(field->lines()) : text};
}

std::string AutoResizeText(TextField& field, TextFormat& format, double width, double height,
                           bool forceWrappingByNewLine) {
    // Both starting values are taken before the field or format changes, as the shift and the log
    // message below compare against them.
    const double startingSize = format.size;
    const double startingWidth = field.localBounds().width;
    field.setFormat(format);
    sizeToText(field, startingWidth);
    shrinkToFit(field, width, height, Measure::Exact);
    // Hands the size reached back to the caller, whose format is changed for good.
    format.size = field.format().size;

    const Rect box = field.localBounds();
    if (field.wordWrap()) {
        field.setSize(snugWidth(field), box.height);
    } else {
        // Keeps the aligned edge or centre in place as the field changes width. Going from 200 to
        // 120 at scale 1 moves a centred field right by 40, a right-aligned one by 80 and a
        // left-aligned one not at all. `scaleX` turns the field's own units into its parent's.
        field.x += (startingWidth - box.width) * field.scaleX * anchorOf(format.align);
    }
    if (forceWrappingByNewLine) field.setText(joinLines(field.lines()));

    if (format.size != startingSize) {
        std::ostringstream line;
        line << "clsSupport.AutoResizeText - Text sized reduced to " << format.size << " from "
             << startingSize << "   Text: " << field.text();
        App::Log(line.str());
    }
    return field.text();
}

void resetTextFormat(TextFormat& format) {
    format = {};
}

std::string joinLines(const std::vector<TextLine>& lines) {
    std::string joined;
    for (const TextLine& line : lines) {
        // Compares addresses rather than texts, so a later line that reads the same as the first
        // still gets its break.
        if (&line != &lines.front()) joined += '\n';
        joined += line.text;
    }
    return joined;
}

}  // namespace qb::clsSupport
