/*
 * Strips punctuation from texts and reads numbers from the ends of names. `GetIndex` builds on
 * `GetNumFromName` to find which numbered object an event came from.
 */
#include "app/core/UtilsText.h"

#include <algorithm>
#include <charconv>

#include "platform/display/Sprite.h"
#include "platform/text/Unicode.h"

namespace qb::Utils {

std::string filterString(std::string_view text) {
    std::string kept;
    // Goes by whole characters, as "¡" and "¿" take more than one byte in UTF-8.
    for (const Character& character : splitCharacters(text)) {
        if (std::ranges::count(filterChars, character.bytes) == 0) kept += character.bytes;
    }
    return kept;
}

std::optional<int> GetNumFromName(std::string_view name) {
    const char* const end = name.data() + name.size();
    // "item12" gives 12, "item7" fails on "m7" and then gives 7, and "item123" gives 23.
    for (auto length = std::min<std::size_t>(2, name.size()); length > 0; --length) {
        int number = 0;
        if (std::from_chars(end - length, end, number).ptr == end) return number;
    }
    return {};
}

std::optional<int> GetIndex(const Event& event) {
    const auto* target = dynamic_cast<const DisplayObject*>(event.target());
    if (!target) return {};
    const std::optional<int> own = GetNumFromName(target->name);
    // Looks one level up at most.
    return own || !target->parent() ? own : GetNumFromName(target->parent()->name);
}

}  // namespace qb::Utils
