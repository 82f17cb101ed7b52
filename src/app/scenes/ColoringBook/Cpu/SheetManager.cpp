/*
 * Queues an image and a description for each sheet, puts each into the sheet's slot as it arrives,
 * and answers a request by copying one entry's area into a bitmap of its own. Append_Assets()
 * comes first, then Load_Assets(), and the callback runs once the queue is done.
 */
#include "app/scenes/ColoringBook/Cpu/SheetManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/raster/Copy.h"

namespace qb::cpubook {

SheetManager::SheetManager(SheetKind kind, std::string folder, Callback<> loaded)
    : kind_(kind), Master_Path(std::move(folder)), CallBack(std::move(loaded)) {}

void SheetManager::Append_Assets(const std::string& sheetName, const std::string& type) {
    if (isLoading) return;
    // The handlers keep the index and not a reference, because a later append may move the sheets
    // in memory.
    const std::size_t index = Master_Sheets.size();
    Master_Sheets.emplace_back();
    const auto keepImage = [this, index](Ref<BitmapData> image) {
        Master_Sheets[index].image = std::move(image);
    };
    const auto keepEntries = [this, index](const Xml& xml) { describe(Master_Sheets[index], xml); };
    Master_Loader.addImage(fromAssets(Master_Path + sheetName + type), {this, keepImage});
    Master_Loader.addXml(fromAssets(Master_Path + sheetName + ".xml"), {this, keepEntries});
}

void SheetManager::describe(Sheet& sheet, const Xml& description) const {
    sheet.entries = readSheetDescription(*description);
    if (kind_.namesCarryPlacement) std::ranges::for_each(sheet.entries, takePlacementFromName);
}

void SheetManager::Load_Assets() {
    if (isLoading) return;
    isLoading = true;
    Master_Loader.load({this, &SheetManager::loadComplete});
}

void SheetManager::loadComplete() {
    // The flag is cleared before the callback, so that the callback itself can append and load
    // further sheets.
    isLoading = false;
    CallBack();
}

std::optional<SheetManager::Found> SheetManager::find(const std::string& key) const {
    // Sheets are searched in the order they were appended, so the first one wins when two share a
    // key. The result refers into Master_Sheets and holds only until that changes.
    for (const Sheet& sheet : Master_Sheets) {
        const auto entry = std::ranges::find(sheet.entries, key, &SheetEntry::key);
        if (entry != sheet.entries.end()) return Found{*sheet.image, *entry};
    }
    return std::nullopt;
}

Ref<Bitmap> SheetManager::Get_Image(const std::string& key, std::optional<Point> position) const {
    const auto found = find(key);
    if (!found) {
        if (kind_.tracesMisses) trace("No get image");
        return make<Bitmap>(make<BitmapData>());
    }

    const auto& [image, entry] = *found;
    const auto pixels = make<BitmapData>(entry.area.width, entry.area.height);
    pixels->name = entry.name;
    copyPixels(*pixels, image, entry.area, {});
    auto picture = make<Bitmap>(pixels);
    picture->moveTo(position.value_or(entry.placement));
    return picture;
}

void SheetManager::Purge_Assets() {
    // Cancelling comes before clearing, since a handler that ran later would index a sheet that is
    // gone. The flag is reset by hand because loadComplete() does not run for a cancelled load.
    Master_Loader.cancel();
    Master_Sheets.clear();
    isLoading = false;
}

void SheetManager::Kill_Me() {
    Purge_Assets();
    CallBack = {};
}

}  // namespace qb::cpubook
