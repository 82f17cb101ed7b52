/*
 * Walks UTF-8 text by cutting one character at a time off the front of a view. Splitting,
 * counting, skipping and case mapping share that one step, so they agree on where characters
 * begin, even in damaged text.
 */
#include "platform/text/Unicode.h"

#include <array>

#include <utf8proc.h>

#include "platform/base/Bytes.h"

namespace qb {
namespace {

// Takes at least one byte from text that isn't empty, which is what ends the callers' loops.
Character takeCharacter(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(asBytes(text).data(), std::ssize(text), &code);
    const Character taken = length > 0
                                ? Character{static_cast<char32_t>(code), text.substr(0, length)}
                                : Character{kReplacementCharacter, text.substr(0, 1)};
    text.remove_prefix(taken.bytes.size());
    return taken;
}

// The result can differ in length from the input: a stray byte becomes U+FFFD, which takes three
// bytes.
std::string mapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    while (!text.empty()) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto code = static_cast<utf8proc_int32_t>(takeCharacter(text).code);
        mapped.append(bytes.data(), bytes.data() + utf8proc_encode_char(map(code), bytes.data()));
    }
    return mapped;
}

}  // namespace

std::vector<Character> splitCharacters(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) characters.push_back(takeCharacter(text));
    return characters;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

// For "né!" and a count of 2, 4 bytes less the 1 that is left gives the first 3.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    return text.substr(0, text.size() - afterCharacters(text, count).size());
}

std::string_view afterCharacters(std::string_view text, std::size_t count) {
    for (; count > 0 && !text.empty(); --count) takeCharacter(text);
    return text;
}

std::string toUpperCase(std::string_view text) {
    return mapCharacters(text, utf8proc_toupper);
}

std::string toLowerCase(std::string_view text) {
    return mapCharacters(text, utf8proc_tolower);
}

}  // namespace qb
