#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// What the operating-system string says about the device.
struct DeviceInfo {
    enum Platform { PLATFORM_DESKTOP, PLATFORM_IOS, PLATFORM_ANDROID, PLATFORM_BLACKBERRY };
    enum IosDevice { IOS_NONE, IOS_IPAD, IOS_IPOD, IOS_IPHONE };

    Platform platform = PLATFORM_DESKTOP;

    std::string device;  ///< the model word on iOS, such as "iPad3"
    IosDevice iosDevice = IOS_NONE;
    unsigned iosDeviceVersion = 0;

    std::vector<std::string> androidVersion;  ///< of the kernel: major, minor, patch

    /// Too slow for the coloring book that paints on the GPU.
    bool isSlow = false;

    static DeviceInfo parse(std::string_view os);

    /// Reads the string of the device that the app runs on.
    static void Init();
};

/// The device that the app runs on.
const DeviceInfo& deviceInfo();

}  // namespace qb
