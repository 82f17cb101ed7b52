/*
 * Renders a string into a single bitmap with gradient-filled letters. Each redraw runs the same
 * chain: fit and draw white letters, colour them line by line, add the outline, then place the
 * result and hand it to the child bitmap. The redraw also replaces the stored text and lines with
 * what the fitting returned. Changing the style or options alone draws nothing until the next
 * redraw.
 */
#include "app/support/clsGradientDynamicText.h"

#include <utility>

#include "app/support/Outlines.h"
#include "app/support/Teardown.h"
#include "app/support/TextImages.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Graphics.h"

namespace qb {
namespace {

constexpr int kFirstLineTop = 2;
constexpr int kBandOverlap = 4;

}  // namespace

clsGradientDynamicText::clsGradientDynamicText(std::string text, clsTextData style,
                                               GradientTextOptions chosen)
    : textData(std::move(style)),
      options(chosen),
      OriginalText(std::move(text)),
      image_(add<Bitmap>()) {
    if (!options.altBounds) options.altBounds = textData.bounds;
    touchable = false;
    // Comes last, as drawing needs the bounds and the child bitmap to be there.
    RedrawText();
}

void clsGradientDynamicText::setText(std::string text) {
    // The stored text may have gained line breaks. If "one two" was wrapped and stored as
    // "one\ntwo", passing "one two" again counts as a change and redraws.
    if (text == OriginalText && !ForceRedrawOnSet) return;
    OriginalText = std::move(text);
    RedrawText();
}

void clsGradientDynamicText::RedrawText() {
    const clsSize box = options.altBounds.value_or(textData.bounds);
    auto [letters, lines, text] = clsSupport::CreateTextImages(
        OriginalText, textData.font, textData.fontSize, textData.alignment, box.width, box.height,
        {.wordWrap = options.wordWrap,
         .forceWrappingByNewLine = options.forceWrappingByNewLine,
         .leading = static_cast<double>(textData.leading),
         .letterSpacing = textData.letterSpacing});
    lines_ = std::move(lines);
    OriginalText = std::move(text);

    BitmapData plate = fillLetters(letters);
    // The outline is made from the coloured plate, so it has to follow the fill.
    if (textData.stroke > 0) {
        plate =
            clsSupport::CreateBitmapDataGlow(plate, textData.stroke, textData.strokeColor, false,
                                             options.useSmoothing, options.strokeStrength);
    }

    const bool centred = textData.alignment != "left";
    // Uses the plate's final size, after any outline: a plate of 200 by 60 goes to (-100, -30).
    image_->moveTo(centred ? Point{-plate.width() / 2.0, -plate.height() / 2.0} : Point{});
    image_->smoothing = options.useSmoothing;
    image_->setBitmapData(make<BitmapData>(std::move(plate)));
}

/// Lays one band of the gradient over each line, then cuts the letters out of the bands.
BitmapData clsGradientDynamicText::fillLetters(const BitmapData& letters) const {
    BitmapData plate(letters.width(), letters.height());
    const double width = plate.width();
    int top = kFirstLineTop;
    for (const TextLine& line : lines_) {
        Graphics band;
        band.beginGradientFill(textData.color.over(width, line.height));
        band.drawRect({0, 0, width, line.height + kBandOverlap});
        band.drawInto(plate, Matrix::translation(0, top));
        // The style's leading is taken off the line's own, and the sum is cut to a whole pixel: 2
        // + 20.6 + 3 - 3 gives 22. The next band then paints over the overlap left by this one.
        top = static_cast<int>(top + line.height + line.leading - textData.leading);
    }
    // Until here the bands are full rectangles. Taking over the letters' alpha clears everything
    // around the glyphs, and as both images have the same size no offset is needed.
    copyChannel(plate, letters, letters.rect(), {}, Channel::Alpha, Channel::Alpha);
    return plate;
}

void clsGradientDynamicText::destroy() {
    textData.destroy();
    options.altBounds.reset();
    image_->setBitmapData(nullptr);
    lines_.clear();
    // Must stay last, because leaving the parent may release the last reference to this object.
    clsSupport::DisposeOfSprite(this);
}

}  // namespace qb
