#include "app/support/TextImages.h"

#include <cmath>

#include "platform/display/Rasteriser.h"
#include "platform/text/TextField.h"
#include "platform/text/Unicode.h"

namespace qb::clsSupport {
namespace {

constexpr double kSmallestSize = 4;
constexpr double kSideMargin = 2;
constexpr int kPadding = 4;

HAlign alignmentNamed(const std::string& alignment) {
    const std::string name = toLowerCase(alignment);
    if (name == "center") return HAlign::Center;
    return name == "right" ? HAlign::Right : HAlign::Left;
}

void shrinkToFit(TextField& field, double width, double height) {
    for (double size = field.format().size; size >= kSmallestSize; --size) {
        field.setFontSize(size);
        field.setAutoSize(field.wordWrap() ? AutoSize::Height : AutoSize::Both);
        field.setSize(width, height);
        const Rect measured = field.localBounds();
        field.setAutoSize(AutoSize::None);
        field.setSize(std::ceil(measured.width), std::ceil(measured.height));
        if (field.width() <= width && field.height() <= height) return;
    }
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

    shrinkToFit(*field, width, height);
    if (options.wordWrap) {
        const double snug = field->layout().textWidth() + kPadding + field->format().size;
        field->setSize(std::ceil(snug), field->height());
    }

    const IntRect box = enclosingPixels(field->localBounds());
    BitmapData image(box.width + kPadding, box.height + kPadding);
    drawObject(image, *field, {.matrix = Matrix::translation(1, 0)});
    return {std::move(image), field->lines(),
            options.forceWrappingByNewLine ? joinLines(field->lines()) : text};
}

std::string joinLines(const std::vector<TextLine>& lines) {
    std::string joined;
    for (const TextLine& line : lines) {
        if (&line != &lines.front()) joined += '\n';
        joined += line.text;
    }
    return joined;
}

}  // namespace qb::clsSupport
