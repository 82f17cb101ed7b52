#pragma once

#include "platform/text/Fonts.h"

namespace qb {

/// "Story", which is also the default, and "Header".
struct TestFonts : Fonts {
    TestFonts() {
        registerFont("Story", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf");
        registerFont("Header", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    }
};

}  // namespace qb
