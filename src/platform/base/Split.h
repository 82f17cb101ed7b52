#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// The pieces between the separators, empty ones included, so there is always at least one.
inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace qb
