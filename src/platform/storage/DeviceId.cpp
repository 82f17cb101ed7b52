/*
 * Boils a salt and this machine's name down to a short identifier, using a hash that also serves
 * other callers directly.
 */
#include "platform/storage/DeviceId.h"

#include <array>
#include <cinttypes>
#include <cstdio>

#include <unistd.h>

#include "platform/storage/Files.h"

namespace qb {
namespace {

std::string machineName() {
    // The bytes are hashed as they are read, any final newline included, so trimming them would
    // change the identifier.
    if (const auto id = readFile("/etc/machine-id"); id && !id->empty()) {
        return std::string(asText(*id));
    }
    // The spare zero byte ends the text even when a long name is cut short.
    std::array<char, 256> host{};
    ::gethostname(host.data(), host.size() - 1);
    return host.data();
}

}  // namespace

std::string anonymousDeviceId(std::string_view salt) {
    return digest(std::string(salt) + machineName());
}

std::string digest(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    for (const std::uint8_t byte : asBytes(text)) hash = (hash ^ byte) * 0x100000001B3;
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016" PRIx64, hash);
    return digits.data();
}

}  // namespace qb
