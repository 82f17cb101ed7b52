/*
 * Syncs a catalogue of apps into storage and builds the list of apps from the stored copy. A sync
 * fetches the catalogue; if it is newer than the copy, its icons follow, and loadApps turns the
 * saved copy into the list and calls back. Failed downloads and the time limit both end in
 * cancelDownload, which falls back on the list in memory or on the copy. Setup comes first, as it
 * sets the callback and the language that names the stored file.
 */
#include "app/utils/Parents/MoreApps.h"

#include <algorithm>
#include <utility>

#include "app/core/App.h"
#include "app/core/LaunchSettings.h"
#include "app/core/Utils.h"
#include "app/utils/Parents/AppList.h"
#include "app/utils/Parents/clsOptions.h"
#include "platform/assets/AssetTree.h"
#include "platform/net/Url.h"
#include "platform/raster/ImageCodec.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kTimeOut = 5;
constexpr int kLongestIconSide = 1024;
constexpr const char* kSampleFolder = "MoreApps/catalogue";

/// The address of the catalogue folder, with a closing slash.
std::string xmlFolder() {
    std::string folder = perRun<LaunchSettings>().catalogueFolder;
    if (folder.empty()) folder = fileUrl(assetTree().root() / kSampleFolder);
    return folder.ends_with('/') ? folder : folder + '/';
}

/// An address without a scheme lies beneath the catalogue folder. The sample relies on that, as it
/// can't know where it is installed.
std::string iconFolderOf(const Catalogue& catalogue) {
    const bool hasItsOwnScheme = catalogue.iconFolder.find(':') != std::string::npos;
    return hasItsOwnScheme ? catalogue.iconFolder : xmlFolder() + catalogue.iconFolder;
}

/// A tiny file can unpack to hundreds of megabytes, and the more-apps screen holds them all at
/// once.
bool isOversized(const Download& icon) {
    // An icon whose size can't be read does not count as oversized. A side of 1024 still passes,
    // 1025 does not.
    const Result<ImageSize> size = measureImage(icon.bytes);
    return size && std::max(size->width, size->height) > kLongestIconSide;
}

}  // namespace

void MoreApps::Setup(Callback<> callback, std::string language) {
    // The language has to be in place before the sync starts, because fileName() is built from it.
    lang_ = std::move(language);
    loadedCallback_ = std::move(callback);
    checkMoreApps(true);
}

void MoreApps::checkMoreApps(bool withReset) {
    if (promoSettings().catalogueMarket == "none") return;
    if (withReset) loaded_ = false;
    request_ = http().get(xmlFolder() + fileName(), {.fileFolder = xmlFolder()},
                          {this, &MoreApps::moreAppsRetrieved});
    // Without surviveKillAll, killing all tweens elsewhere would take the time limit with it, and
    // a stalled request would not fall back on the copy.
    tweens().delayedCall(kTimeOut, this, &MoreApps::cancelDownload).surviveKillAll();
}

void MoreApps::refetch() {
    // With no copy to compare with, moreAppsRetrieved fetches the icons whatever the version
    // number is.
    Utils::deleteFile(fileName());
    checkMoreApps(true);
}

// The pointer leads into the list itself, so it holds until the next loadApps replaces that list.
const AppInfo* MoreApps::getApp(std::string_view sku) const {
    const auto found = std::ranges::find(apps_.rbegin(), apps_.rend(), sku, &AppInfo::sku);
    return found == apps_.rend() ? nullptr : &*found;
}

void MoreApps::moreAppsRetrieved(Result<Bytes> body) {
    if (!body) return downloadError();
    Result<Catalogue> fresh = parseCatalogue(*body);
    if (!fresh) return downloadError();

    tweens().killDelayedCallsTo(this, &MoreApps::cancelDownload);
    std::optional<Catalogue> copy = cachedCopy();
    // With version 7 in storage, a fetched 8 brings new icons, while a 7 or a 6 leaves the copy in
    // place.
    if (!copy || fresh->version > copy->version) {
        fetchIcons(std::move(*fresh));
    } else if (!loaded_) {
        loadApps(std::move(*copy));
    } else {
        loadedCallback_();
    }
}

void MoreApps::fetchIcons(Catalogue fresh) {
    loaded_ = false;
    // Each callback keeps an iterator to its own queue. A std::list leaves the other iterators
    // valid when one queue is erased, so overlapping syncs don't disturb each other.
    const auto queue =
        iconQueues_.emplace(iconQueues_.end(), HttpOptions{.fileFolder = xmlFolder()});
    const std::string folder = iconFolderOf(fresh);
    for (const Catalogue::Entry& app : fresh.apps) {
        for (const std::string& name : {app.icon, app.topIcon}) {
            queue->add(name, folder + percentEncode(name, "@"));
        }
    }
    queue->load(
        {this, [this, queue, fresh = std::move(fresh)](Result<std::vector<Download>> icons) {
             // One oversized icon is enough to give up the whole set, and the last copy serves
             // instead.
             if (!icons || std::ranges::any_of(*icons, isOversized)) return cancelDownload();
             iconQueues_.erase(queue);
             iconsRetrieved(fresh, *icons);
         }});
}

void MoreApps::iconsRetrieved(const Catalogue& fresh, const std::vector<Download>& icons) {
    // The icons go first, and the copy only once they are all there: whether the app dies or the
    // disk is full, no copy names a file that is not there.
    const auto save = [](const Download& icon) {
        return Utils::saveBinaryFile(icon.bytes, icon.name);
    };
    if (std::ranges::all_of(icons, save) && Utils::saveStringFile(fresh.text, fileName())) {
        clsOptions{.moreAppsVersion = fresh.version}.Save();
    }
    // The list is built from what storage holds and not from the fetched catalogue, so after a
    // failed save an older copy can still serve.
    if (auto copy = cachedCopy()) loadApps(std::move(*copy));
}

void MoreApps::loadApps(Catalogue copy) {
    tweens().killDelayedCallsTo(this, &MoreApps::cancelDownload);
    catalogue_ = std::move(copy);
    apps_ = listApps(catalogue_, deviceInfo(), promoSettings());
    // Set before the callback, which may ask at once whether the apps are loaded.
    loaded_ = true;
    loadedCallback_();
}

void MoreApps::downloadError() {
    App::Log("Failed to download, cancelling...");
    cancelDownload();
}

// Ends the request and all icon queues, then shows the best there is: the list in memory, else the
// copy in storage, else nothing, and then no callback comes.
void MoreApps::cancelDownload() {
    tweens().killDelayedCallsTo(this, &MoreApps::cancelDownload);
    request_.cancel();
    iconQueues_.clear();
    App::Log("Canceled download due to timeout");

    if (loaded_) {
        App::Log("Download failed, showing apps already loaded");
        return loadedCallback_();
    }
    App::Log("Download failed, loading apps from local");
    if (auto copy = cachedCopy()) return loadApps(std::move(*copy));
    App::Log("Local moreapps xml does not exist, not showing");
}

std::optional<Catalogue> MoreApps::cachedCopy() const {
    Result<Catalogue> copy = parseCatalogue(asBytes(Utils::loadStringFile(fileName())));
    return copy ? std::optional(std::move(*copy)) : std::nullopt;
}

}  // namespace qb
