/*
 * Holds a fixed table of device profiles and looks them up by exact name. The results point into
 * static storage, so they stay valid and are not the caller's to free.
 */
#include "platform/host/Device.h"

#include <algorithm>
#include <array>

namespace qb {
namespace {

// The first entry is also the default in RuntimeOptions. The flags are hasVideoPlane and
// reportsPortrait: "ipad-retina" reports 1536 by 2048.
constexpr std::array kDevices{
    // Not "Linux": the app would take that for Android.
    Device{"desktop", 1366, 768, "Desktop"},
    Device{"ipad", 1024, 768, "iPhone OS 7.1 iPad2,1", true},
    Device{"ipad-retina", 2048, 1536, "iPhone OS 7.1 iPad3,1", true, true},
    Device{"iphone", 1136, 640, "iPhone OS 7.1 iPhone5,1"},
    Device{"android", 1280, 800, "Linux 3.4.0-perf"},
    Device{"ipad1", 1024, 768, "iPhone OS 5.1 iPad1,1"},
    Device{"android-old", 480, 320, "Linux 2.6.35-g1"},
};

}  // namespace

std::span<const Device> devices() {
    return kDevices;
}

const Device* findDevice(std::string_view name) {
    const auto found = std::ranges::find(kDevices, name, &Device::name);
    return found == kDevices.end() ? nullptr : &*found;
}

}  // namespace qb
