/*
 * Turns the market setting and an app id into a store link, which the host application opens.
 */
#include "app/utils/Parents/Market.h"

#include "app/core/App.h"
#include "app/utils/Parents/PromoSettings.h"
#include "platform/host/Application.h"
#include "platform/net/Url.h"

namespace qb::Market {
namespace {

std::string ownId(const PromoSettings& settings) {
    const auto found = settings.ids.find(settings.market);
    return found == settings.ids.end() ? "" : found->second;
}

/// The part of a store link that comes before the id.
std::string linkStart(const PromoSettings& settings) {
    if (settings.market == "blackberry") return settings.blackberryStore + "webstore/content/";
    if (settings.market == "amazon") return settings.amazonStore + "gp/mas/dl/android?p=";
    if (settings.market == "google") return "market://details?id=";
    // Every market not named above ends up here, "itunes" among them.
    return "itms-apps://" + settings.appStoreHost + "/apps/";
}

}  // namespace

void Open(const std::string& id) {
    const PromoSettings& settings = promoSettings();
    if (settings.market == "nook") return;
    // Just the id is escaped, since the colon, slashes and question mark of the link's start have
    // to stay as they are. An empty id stands for this app's own.
    const std::string link = linkStart(settings) + percentEncode(id.empty() ? ownId(settings) : id);
    App::Log("Navigating to: '" + link + "'");
    application().openUrl(link);
}

}  // namespace qb::Market
