#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string trim(std::string_view text);

/// The non-empty pieces between any of `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

double toNumber(std::string_view text);

/// A list of numbers apart by blanks or commas.
std::vector<double> toNumbers(std::string_view text);

/// At most `decimals` decimals, and no trailing zeros.
std::string toText(double number, int decimals = 4);

inline std::string quote(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace bake
