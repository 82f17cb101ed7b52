/*
 * Turns the operating-system string into the platform, the model or kernel version, and the slow
 * flag. parse() picks a reader by the string's prefix, and an unknown prefix leaves the desktop
 * defaults. Init() stores the result that deviceInfo() hands out, so it has to run before anyone
 * asks.
 */
#include "app/core/DeviceInfo.h"

#include <array>
#include <charconv>

#include "app/core/App.h"
#include "platform/base/PerRun.h"
#include "platform/base/Split.h"
#include "platform/host/Application.h"

namespace qb {
namespace {

struct IosFamily {
    std::string_view name;
    DeviceInfo::IosDevice kind;
    unsigned firstFastModel;
};

constexpr std::array kIosFamilies{IosFamily{"iPad", DeviceInfo::IOS_IPAD, 2},
                                  IosFamily{"iPod", DeviceInfo::IOS_IPOD, 5},
                                  IosFamily{"iPhone", DeviceInfo::IOS_IPHONE, 4}};

/// 0 unless the whole text is a number.
unsigned numberIn(std::string_view text) {
    unsigned number = 0;
    // Text with anything after the digits, such as "5a", fails the end test. Empty text and a
    // number too large for the type leave the 0 untouched.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return end == text.end() ? number : 0;
}

void readIos(DeviceInfo& info, const std::vector<std::string>& words) {
    info.platform = DeviceInfo::PLATFORM_IOS;
    if (words.size() < 4) return;
    // The fourth word is the model: "iPhone OS 5.1 iPad3,1" gives "iPad3". With fewer words the
    // device stays unknown and not slow.
    info.device = split(words[3], ",").front();
    App::Log("Device type: iOS, device: " + info.device);

    for (const IosFamily& family : kIosFamilies) {
        if (!info.device.starts_with(family.name)) continue;
        info.iosDevice = family.kind;
        info.iosDeviceVersion = numberIn(info.device.substr(family.name.size()));
        // iPad1 is slow, as 1 < 2, and iPhone4 is not, as 4 is the first fast one. A model without
        // a readable number counts as 0 and so as slow.
        info.isSlow = info.iosDeviceVersion < family.firstFastModel;
    }
}

void readAndroid(DeviceInfo& info, const std::vector<std::string>& words) {
    info.platform = DeviceInfo::PLATFORM_ANDROID;
    if (words.size() >= 2) {
        // Drops the build suffix: "3.1.10-abc" becomes "3.1.10".
        const std::string version = split(words[1], "-").front();
        App::Log("Device type: Android, OS version: " + version);
        info.androidVersion = split(version, ".");
    }

    // A missing or unreadable part counts as 0, so a string without a version ends up slow.
    const auto part = [&](std::size_t index) {
        return index < info.androidVersion.size() ? numberIn(info.androidVersion[index]) : 0;
    };
    info.isSlow = part(0) < 3 || (part(1) < 1 && part(2) < 31);
}

}  // namespace

DeviceInfo DeviceInfo::parse(std::string_view os) {
    DeviceInfo info;
    if (os.starts_with("iPhone OS")) {
        readIos(info, split(os, " "));
    } else if (os.starts_with("Linux")) {
        readAndroid(info, split(os, " "));
    } else if (os.starts_with("QNX")) {
        info.platform = PLATFORM_BLACKBERRY;
    }
    return info;
}

void DeviceInfo::Init() {
    perRun<DeviceInfo>() = parse(application().device.os);
}

const DeviceInfo& deviceInfo() {
    return perRun<DeviceInfo>();
}

}  // namespace qb
