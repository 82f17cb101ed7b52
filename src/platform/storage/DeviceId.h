#pragma once

#include <string>
#include <string_view>

namespace qb {

/// An identifier that is the same at every launch on this device and differs from salt to salt.
std::string anonymousDeviceId(std::string_view salt);

/// Sixteen hexadecimal digits that stand for `text`. Not fit for guarding a secret from attack.
std::string digest(std::string_view text);

}  // namespace qb
