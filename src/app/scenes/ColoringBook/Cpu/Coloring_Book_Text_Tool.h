#pragma once

#include <string>

#include "platform/display/Bitmap.h"

namespace qb::cpubook {

/// Turns a line of text into a picture, once, so that no live text has to be drawn.
class Coloring_Book_Text_Tool {
public:
    /// The picture is named by its text.
    static Ref<Bitmap> Create_a_Word(const std::string& text, Rgb color, const std::string& font,
                                     int size, Rgb glow);

    /// Orange on white, as all words are but those of the erase-all dialog.
    static Ref<Bitmap> label(const std::string& text, int size);
};

}  // namespace qb::cpubook
