#pragma once

#include <string>
#include <string_view>

#include "platform/raster/Color.h"

/// Editing texts, and writing times and colours as text.
namespace qb::clsSupport {

/// Replaces every occurrence of `find`, taken literally. An empty one occurs nowhere.
std::string replace(std::string_view text, std::string_view find, std::string_view replacement);

/// Repeats `pad` in front until there are at least `length` characters. An empty pad adds nothing.
std::string padLeft(std::string_view text, std::string_view pad, int length);

std::string trim(std::string_view text);

struct ClockStyle {
    bool padMinutes = true;        ///< shows the minutes even when there are none
    bool padHours = false;         ///< likewise the hours
    bool useDoubleDigits = false;  ///< gives the first part two digits, as the others have
    std::string separator = ":";
};

/// Such as "0:05" or "1:02:05". A time below zero counts as zero.
std::string SecToTime(double seconds, const ClockStyle& style = {});

/// "0xRRGGBB".
std::string uintToRGB(Argb color, bool addPrefix = true);

/// "0xRRGGBBAA": in spite of the name, the alpha comes last.
std::string uintToARGB(Argb color, bool addPrefix = true);

/// Private to the library.
namespace detail {

/// Puts a backslash before each of `][{}()*+?.\`, for use in a regular expression.
std::string escapePattern(std::string_view text);

double _minimum(double a, double b, double c);

/// How a backslash, a double quote or a line end is written inside quotes; "" for anything else.
std::string _quote(char character);

std::string _upperCase(std::string_view character);
std::string _swapCase(std::string_view character);

}  // namespace detail
}  // namespace qb::clsSupport
