#pragma once

#include <string>

#include "app/Quillbury.h"
#include "app/support/clsGradient.h"
#include "app/support/clsSize.h"

namespace qb {

/// The style of a `clsGradientDynamicText`.
struct clsTextData {
    clsGradient color;
    std::string font = Quillbury::QUILLBURY;
    double fontSize = 12;  ///< where fitting starts
    int stroke = 0;        ///< the width of the outline; 0 for none
    Rgb strokeColor = kBlack;

    /// Aligns the lines, in either letter case. Exactly "left" also puts the picture's top-left
    /// corner on the sprite's position; anything else centres it there.
    std::string alignment = "Left";

    clsSize bounds;  ///< the box that the text shrinks to fit
    int leading = 0;
    double letterSpacing = 0;

    void destroy() { *this = {}; }
};

}  // namespace qb
