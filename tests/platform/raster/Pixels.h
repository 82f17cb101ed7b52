/*
 * Lets tests write and compare bitmaps as rows of letters, so that a failure prints a picture that
 * can be read. fromSketch and sketchOf share one table of colours, which keeps the two directions
 * in step. Colours must match exactly there; IsAbout is the matcher for blended pixels, where
 * rounding may differ.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ios>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/raster/BitmapData.h"

namespace qb {

inline constexpr Argb kRed = 0xFFFF0000;
inline constexpr Argb kGreen = 0xFF00FF00;
inline constexpr Argb kBlue = 0xFF0000FF;
inline constexpr Argb kPaper = 0xFFFFFFFF;

/// A picture as text, a string a row: r, g, b, w(hite), k (black), '.' clear, '?' anything else.
using Sketch = std::vector<std::string>;

inline constexpr std::pair<char, Argb> kSketchColors[] = {
    {'r', kRed}, {'g', kGreen}, {'b', kBlue}, {'w', kPaper}, {'k', 0xFF000000}, {'.', 0}};

// Needs at least one row, and the first sets the width, so the others must be as long. A letter
// outside the table paints nothing.
inline BitmapData fromSketch(const Sketch& rows) {
    BitmapData image(rows.front().size(), rows.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (const auto& [letter, color] : kSketchColors) {
                if (rows[y][x] == letter) image.fillRect({x, y, 1, 1}, color);
            }
        }
    }
    return image;
}

// A pixel keeps its '?' unless it equals a table colour in all four channels, so a half covered or
// faded pixel shows as '?'.
inline Sketch sketchOf(const BitmapData& image) {
    Sketch rows(image.height(), std::string(image.width(), '?'));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (const auto& [letter, color] : kSketchColors) {
                if (image.getPixel32(x, y) == color) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

/// Within rounding of the colour, on every channel.
MATCHER_P(IsAbout, color, "") {
    *result_listener << "which is 0x" << std::hex << arg;
    return std::ranges::all_of(std::initializer_list<int>{0, 8, 16, 24}, [&](int shift) {
        // Taken as int, so that 0x7F against 0x80 gives -1 and passes; an unsigned difference
        // would wrap to a huge number.
        return std::abs(int(arg >> shift & 0xFF) - int(Argb(color) >> shift & 0xFF)) <= 2;
    });
}

}  // namespace qb
