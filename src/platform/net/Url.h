#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// Escapes all but letters, digits, "-._~" and the characters in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept = {});

/// Whether `url` begins with `prefix`, such as "https://", in either letter case.
bool hasScheme(std::string_view url, std::string_view prefix);

/// The `file:` address of a path. A closing slash is kept.
std::string fileUrl(const std::filesystem::path& path);

/// The path that a `file:` address on this machine names; nothing for any other address.
std::optional<std::filesystem::path> pathOfFileUrl(std::string_view url);

}  // namespace qb
