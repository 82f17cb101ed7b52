#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/support/clsTextData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextLayout.h"

namespace qb {

struct GradientTextOptions {
    bool wordWrap = false;
    std::optional<clsSize> altBounds;    ///< the box to fit, in place of the style's
    bool forceWrappingByNewLine = true;  ///< the stored text takes "\n" wherever it wrapped
    bool useSmoothing = false;
    double strokeStrength = 10;
};

/// A text as one bitmap: shrunk to fit a box, each line filled with a gradient, and outlined if its
/// style says so. It takes no touches.
class clsGradientDynamicText : public Sprite {
public:
    explicit clsGradientDynamicText(std::string text, clsTextData style = {},
                                    GradientTextOptions chosen = {});

    /// A change to these shows at the next redraw.
    clsTextData textData;
    GradientTextOptions options;

    bool ForceRedrawOnSet = false;

    const std::string& text() const { return OriginalText; }

    /// Redraws, unless the text is the stored one and `ForceRedrawOnSet` is false.
    void setText(std::string text);
    void RedrawText();

    const Bitmap& image() const { return *image_; }
    const std::vector<TextLine>& lines() const { return lines_; }

    void destroy();

private:
    BitmapData fillLetters(const BitmapData& letters) const;

    std::string OriginalText;
    Ref<Bitmap> image_;
    std::vector<TextLine> lines_;
};

}  // namespace qb
