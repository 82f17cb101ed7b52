#pragma once

#include <span>
#include <string_view>

namespace qb {

/// A kind of device that the desktop build can stand in for.
struct Device {
    std::string_view name;
    int width;  ///< of the screen, in landscape
    int height;
    std::string_view os;
    bool hasVideoPlane = false;
    bool reportsPortrait = false;

    /// The resolution as the operating system gives it.
    int reportedWidth() const { return reportsPortrait ? height : width; }
    int reportedHeight() const { return reportsPortrait ? width : height; }
};

/// The desktop comes first.
std::span<const Device> devices();

/// Null for an unknown name.
const Device* findDevice(std::string_view name);

}  // namespace qb
