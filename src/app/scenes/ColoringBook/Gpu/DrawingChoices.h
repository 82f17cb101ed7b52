#pragma once

#include <array>

#include "app/scenes/ColoringBook/Palette.h"

namespace qb::gpubook {

/// The first four are also the order of the stamp pictures and of the size previews.
enum class Tool { Brush, Crayon, Spray, Chalk, Bucket };

/// What the tool window sets and the paint engine reads.
struct DrawingChoices {
    static constexpr int kEraser = -1;

    Tool tool = Tool::Brush;
    int color = 0;  ///< an index into `Drawing_Colors`, or `kEraser`
    double size = 1;

    bool erasing() const { return color == kEraser; }
    Rgb paint() const { return erasing() ? kWhite : Drawing_Colors.at(color); }

    double alpha() const {
        constexpr std::array kAlphaOfTool{0.1, 0.8, 0.8, 0.1, 1.0};
        return erasing() ? 1 : kAlphaOfTool.at(static_cast<int>(tool));
    }
};

}  // namespace qb::gpubook
