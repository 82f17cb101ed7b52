#include "platform/storage/DeviceId.h"

#include <cinttypes>
#include <cstdio>

#include <unistd.h>

#include "platform/storage/Files.h"

namespace qb {
namespace {

std::string machineName() {
    if (const auto id = readFile("/etc/machine-id"); id && !id->empty()) {
        return std::string(asText(*id));
    }
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

}  // namespace

std::string anonymousDeviceId(std::string_view salt) {
    return digest(std::string(salt) + machineName());
}

std::string digest(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    for (const std::uint8_t byte : asBytes(text)) hash = (hash ^ byte) * 0x100000001B3;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, hash);
    return digits;
}

}  // namespace qb
