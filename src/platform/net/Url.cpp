/*
 * Converts between paths and file addresses, and compares the start of an address without regard
 * to case. fileUrl and pathOfFileUrl are opposites, built on percent encoding and decoding. Text
 * is handled byte by byte, so UTF-8 names survive the round trip.
 */
#include "platform/net/Url.h"

#include <charconv>

#include <strings.h>

namespace qb {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

/// A percent sign without two hexadecimal digits stands for itself.
std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            unsigned char escaped = 0;
            // Both digits must be read: %41 becomes A, while in %4z the parse stops early and the
            // percent sign is kept.
            if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
                byte = escaped;
                i += 2;
            }
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

}  // namespace

// With a slash in kept, "a b/é" in UTF-8 becomes a%20b/%C3%A9.
std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c) || kept.find(c) != kept.npos) {
            encoded += c;
        } else {
            // A plain char may be negative, and the shift would then give an index outside the
            // digits.
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
        }
    }
    return encoded;
}

bool hasScheme(std::string_view url, std::string_view prefix) {
    // The length is checked first because a view needn't end in a null character.
    return url.size() >= prefix.size() &&
           ::strncasecmp(url.data(), prefix.data(), prefix.size()) == 0;
}

std::string fileUrl(const std::filesystem::path& path) {
    std::error_code ignored;
    return "file://" + percentEncode(std::filesystem::absolute(path, ignored).native(), "/");
}

std::optional<std::filesystem::path> pathOfFileUrl(std::string_view url) {
    for (const std::string_view start : {"file://localhost/", "file:///", "file:/"}) {
        if (!hasScheme(url, start)) continue;
        const std::string path = percentDecode(url.substr(start.size() - 1));
        const bool namesAHost = path.starts_with("//");
        if (namesAHost || path.find('\0') != path.npos) break;
        return path;
    }
    return std::nullopt;
}

}  // namespace qb
