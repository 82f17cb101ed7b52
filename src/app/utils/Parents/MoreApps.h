#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "app/core/AppInfo.h"
#include "app/utils/Parents/Catalogue.h"
#include "platform/base/PerRun.h"
#include "platform/net/DownloadQueue.h"

namespace qb {

/// Keeps a copy of the catalogue and its icons in storage, and from that copy the list of apps to
/// show. Whatever goes wrong with a download, the last good copy serves.
class MoreApps : public Owner {
public:
    /// Starts a sync. The callback, which replaces any earlier one, comes each time a list is
    /// ready; with neither a network nor a copy it never comes.
    void Setup(Callback<> callback, std::string language);

    /// Starts a sync. `withReset` has the list built again even if the copy is up to date.
    void checkMoreApps(bool withReset = false);

    /// Drops the copy, so that the sync which this starts fetches every icon again.
    void refetch();

    bool moreAppsLoaded() const { return loaded_; }

    /// The featured app comes first.
    const std::vector<AppInfo>& apps() const { return apps_; }

    /// The last app with that SKU, or null.
    const AppInfo* getApp(std::string_view sku) const;

    /// The copy that the list was built from.
    const Catalogue& catalogue() const { return catalogue_; }

private:
    void moreAppsRetrieved(Result<Bytes> body);
    void fetchIcons(Catalogue fresh);
    void iconsRetrieved(const Catalogue& fresh, const std::vector<Download>& icons);
    void loadApps(Catalogue copy);
    void downloadError();
    void cancelDownload();

    std::string fileName() const { return "moreapps_" + lang_ + ".xml"; }
    std::optional<Catalogue> cachedCopy() const;

    std::string lang_;
    Callback<> loadedCallback_;
    bool loaded_ = false;
    Catalogue catalogue_;
    std::vector<AppInfo> apps_;

    HttpRequest request_;
    std::list<DownloadQueue> iconQueues_;  ///< several when syncs overlap
};

inline MoreApps& moreApps() {
    return perRun<MoreApps>();
}

}  // namespace qb
