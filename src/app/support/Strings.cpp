/*
 * Edits strings and formats times and colours without keeping any state between calls. The two
 * colour writers rearrange or mask the bits and share one hexadecimal formatter, while the clock
 * writer builds its parts from left to right through `padLeft`. Padding counts characters rather
 * than bytes, so multi-byte text lines up. The `detail` helpers mostly work on one character at a
 * time.
 */
#include "app/support/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/core/App.h"
#include "platform/base/Split.h"
#include "platform/text/Unicode.h"

namespace qb::clsSupport {
namespace {

// `digits` is a minimum width, filled with zeros: 255 with six digits gives "0000FF".
std::string hexadecimal(unsigned value, int digits, bool addPrefix) {
    std::array<char, 9> text{};  // at most eight digits, as an unsigned has
    std::snprintf(text.data(), text.size(), "%0*X", digits, value);
    return std::string(addPrefix ? "0x" : "") + text.data();
}

}  // namespace

std::string replace(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(text);
    std::string replaced;
    // Every piece gets the replacement after it, so the last copy is surplus and is cut off below:
    // turning "," into "; " in "a,b" builds "a; b; " and leaves "a; b".
    for (const std::string& piece : split(text, find)) replaced.append(piece).append(replacement);
    replaced.resize(replaced.size() - replacement.size());
    return replaced;
}

std::string padLeft(std::string_view text, std::string_view pad, int length) {
    const int step = static_cast<int>(characterCount(pad));
    std::string padded;
    // The test on `step` stops an empty pad from looping for ever. A pad of several characters
    // goes in whole and can overshoot: "ab" before "x" with length 4 gives "ababx", five
    // characters.
    for (int count = static_cast<int>(characterCount(text)); step > 0 && count < length;
         count += step) {
        padded += pad;
    }
    return padded.append(text);
}

std::string trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Without this, `substr` would throw for a text that is empty or all white space.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::string SecToTime(double seconds, const ClockStyle& style) {
    constexpr double kLongest = 1e18;
    // `fmax` also turns NaN into 0, and the cap keeps the value within `long long`, where
    // converting a larger one would be undefined. Fractions are dropped: 59.9 counts as 59.
    const auto whole = static_cast<long long>(std::fmin(std::fmax(seconds, 0), kLongest));
    const bool showHours = whole >= 3600 || style.padHours;
    const bool showMinutes = showHours || whole >= 60 || style.padMinutes;

    std::string text;
    const auto add = [&](long long part) {
        // Only the first part may have a single digit: 3725 seconds gives 1, then 02, then 05.
        const int digits = text.empty() && !style.useDoubleDigits ? 1 : 2;
        if (!text.empty()) text += style.separator;
        text += padLeft(std::to_string(part), "0", digits);
    };
    if (showHours) add(whole / 3600);
    if (showMinutes) add(whole / 60 % 60);
    add(whole % 60);
    return text;
}

std::string uintToRGB(Argb color, bool addPrefix) {
    return hexadecimal(color & kWhite, 6, addPrefix);
}

std::string uintToARGB(Argb color, bool addPrefix) {
    // The shift pushes the alpha off the top and frees the low byte for it: 0x80FF0000 becomes
    // 0xFF000080.
    return hexadecimal(color << 8 | alphaOf(color), 8, addPrefix);
}

std::string detail::escapePattern(std::string_view text) {
    constexpr std::string_view kSpecial = "][{}()*+?.\\";
    std::string escaped;
    for (const char character : text) {
        if (kSpecial.find(character) != std::string_view::npos) escaped += '\\';
        escaped += character;
    }
    return escaped;
}

double detail::_minimum(double a, double b, double c) {
    return std::min({a, b, c});
}

std::string detail::_quote(char character) {
    if (character == '\r') return "\\r";
    if (character == '\n') return "\\n";
    if (character == '\\' || character == '"') return {'\\', character};
    return {};
}

std::string detail::_upperCase(std::string_view character) {
    App::Log("cap latter " + std::string(character));
    return toUpperCase(character);
}

std::string detail::_swapCase(std::string_view character) {
    // A character that equals its own lower case is raised; any other is lowered.
    const std::string lower = toLowerCase(character);
    return lower == character ? toUpperCase(character) : lower;
}

}  // namespace qb::clsSupport
