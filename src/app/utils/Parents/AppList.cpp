/*
 * Turns a catalogue into the list of apps to promote, in catalogue order. Each entry goes through
 * objection(), whose answer is either null or the text that ends its log line.
 */
#include "app/utils/Parents/AppList.h"

#include "app/core/App.h"

namespace qb {
namespace {

/// The end of the log line for an app that is left out; null for one that is listed.
const char* objection(const Catalogue::Entry& app, const DeviceInfo& device,
                      const PromoSettings& settings) {
    const bool onIos = device.platform == DeviceInfo::PLATFORM_IOS;
    const char* kind = device.iosDevice == DeviceInfo::IOS_IPAD ? "ipad" : "iphone";
    // An empty or unknown device value matches neither kind, so on iOS such an app is left out.
    if (onIos && app.iosDevice != "both" && app.iosDevice != kind) {
        return " not available for this iOS device, skipping...";
    }
    // An app that passes has an id for this market, which listApps() relies on when it calls at().
    const auto id = app.ids.find(settings.catalogueMarket);
    if (id == app.ids.end() || (!onIos && id->second == "null")) {
        return " not available for this market, skipping...";
    }
    return app.sku == settings.appSKU ? "... that's this app! Skipping... " : nullptr;
}

}  // namespace

std::vector<AppInfo> listApps(const Catalogue& catalogue, const DeviceInfo& device,
                              const PromoSettings& settings) {
    std::vector<AppInfo> apps;
    for (const Catalogue::Entry& app : catalogue.apps) {
        if (const char* reason = objection(app, device, settings)) {
            App::Log("'" + app.name + "'" + reason);
            continue;
        }
        // Decided by what has been kept so far: if the first entry is skipped, the second becomes
        // the featured one. That app shows its top icon and carries the plain icon in altFile.
        const bool top = apps.empty();
        apps.push_back({.name = app.name,
                        .fileName = top ? app.topIcon : app.icon,
                        .sku = app.sku,
                        .id = app.ids.at(settings.catalogueMarket),
                        .top = top,
                        .altFile = top ? app.icon : ""});
    }
    return apps;
}

}  // namespace qb
