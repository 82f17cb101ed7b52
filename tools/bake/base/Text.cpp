/*
 * Small conversions between text and numbers for reading sources and writing results. Parsing is
 * strict, so a malformed number throws with the text quoted.
 */
#include "bake/base/Text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "bake/base/Error.h"

namespace bake {

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos, and substr cuts the overlong length at the end of the
        // text. The search from npos then finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double toNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    double number = 0;
    // from_chars does not take a leading plus, so it is skipped.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
    // The end check refuses leftovers as in "12px", and the last one refuses "inf" and "nan",
    // which from_chars accepts.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw Error(quote(text) + " is not a number");
    }
    return number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " ,\t\r\n")) numbers.push_back(toNumber(word));
    return numbers;
}

std::string toText(double number, int decimals) {
    // The largest double has 309 digits before the point, which leaves room for a sign, the point
    // and 89 decimals.
    std::array<char, 400> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                              std::chars_format::fixed, decimals)
                    .ptr;
    while (decimals > 0 && end[-1] == '0') --end;
    // With 4 decimals, 2.5 goes from "2.5000" to "2.5", and 3 from "3.0000" through "3." to "3".
    // With 0 decimals nothing is stripped, so 100 keeps its zeros.
    if (end[-1] == '.') --end;
    return {digits.data(), end};
}

}  // namespace bake
