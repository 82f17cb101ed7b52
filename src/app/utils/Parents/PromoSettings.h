#pragma once

#include <map>
#include <string>

#include "platform/base/PerRun.h"

namespace qb {

/// Every web address and store id that a publisher has to fill in.
struct PromoSettings {
    /// The catalogue's entry for this app, which is never listed.
    std::string appSKU = "org.example.quillbury";

    /// Picks each app's store id from the catalogue; "none" switches the catalogue off.
    std::string catalogueMarket = "google";

    /// The store that links lead to, and this app's own id in each store.
    std::string market = "google";
    std::map<std::string, std::string> ids{{"itunes", "id000000001"},
                                           {"amazon", "org.example.quillbury"},
                                           {"google", "org.example.quillbury"},
                                           {"nook", "0000000000001"},
                                           {"none", "null"}};

    /// The first three end in a slash, as paths are added to them.
    std::string site = "https://www.example.org/";
    std::string blackberryStore = "https://blackberry.example.org/";
    std::string amazonStore = "https://amazon.example.org/";
    std::string appStoreHost = "appstore.example.org";

    std::string facebook = "https://facebook.example.org/zumbrel";
    std::string twitter = "https://twitter.example.org/zumbrel";
    std::string pinterest = "https://pinterest.example.org/zumbrel";
    std::string linkedIn = "https://linkedin.example.org/company/zumbrel";
    std::string instagram = "https://instagram.example.org/zumbrel";
};

inline PromoSettings& promoSettings() {
    return perRun<PromoSettings>();
}

}  // namespace qb
