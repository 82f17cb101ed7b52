#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/Event.h"

/// Punctuation in texts, and numbers in names.
namespace qb::Utils {

inline constexpr auto filterChars =
    std::to_array<std::string_view>({"\"", "'", ",", ".", "!", "?", "-", "\r", "\n", "¡", "¿"});

/// The text without any of `filterChars`.
std::string filterString(std::string_view text);

/// The last two characters if they read as a number, else the last one if that does.
std::optional<int> GetNumFromName(std::string_view name);

/// The number that ends the name of the event's target, or else that of its parent.
std::optional<int> GetIndex(const Event& event);

}  // namespace qb::Utils
