#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 and a character is a code point. A byte that is not part of a valid sequence counts
// as one character and reads as U+FFFD.
namespace qb {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Character {
    char32_t code = 0;
    std::string_view bytes;  ///< Where it lies in the text that was split.
};

std::vector<Character> splitCharacters(std::string_view text);
std::size_t characterCount(std::string_view text);

/// The first `count` characters, or all of them if there are fewer.
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// What follows the first `count` characters.
std::string_view afterCharacters(std::string_view text, std::size_t count);

std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

}  // namespace qb
