#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/ColoringBook/Cpu/SheetDescription.h"
#include "platform/assets/LoaderQueue.h"
#include "platform/display/Bitmap.h"

namespace qb::cpubook {

struct SheetKind {
    bool namesCarryPlacement = false;
    bool tracesMisses = false;
};

/// Loads sheets into plain memory, never as textures, and hands out copies of their sub-images.
/// A file that can't be read is logged and counts as empty, so a load always completes.
class SheetManager : public Owner {
public:
    /// `folder` is in the asset tree and ends in "/".
    SheetManager(SheetKind kind, std::string folder, Callback<> loaded);

    /// The folder of the sheets that are appended from now on.
    void Update_Path(std::string folder) { Master_Path = std::move(folder); }

    /// Both are ignored while a load runs.
    void Append_Assets(const std::string& sheetName, const std::string& type = ".png");
    void Load_Assets();

    bool Image_Exists(const std::string& key) const { return find(key).has_value(); }

    /// A new copy, which outlives the sheet, at `position` or else at its own placement. An unknown
    /// key gives a picture of no size.
    Ref<Bitmap> Get_Image(const std::string& key, std::optional<Point> position = {}) const;

    /// Forgets every sheet, and a load that is running. The manager may be used again.
    void Purge_Assets();

    /// The same for good: no load calls back any more.
    void Kill_Me();

private:
    struct Sheet {
        Ref<BitmapData> image = make<BitmapData>();
        std::vector<SheetEntry> entries;
    };

    struct Found {
        const BitmapData& image;
        const SheetEntry& entry;
    };

    std::optional<Found> find(const std::string& key) const;
    void describe(Sheet& sheet, const Xml& description) const;
    void loadComplete();

    SheetKind kind_;
    std::string Master_Path;
    Callback<> CallBack;
    LoaderQueue Master_Loader;
    std::vector<Sheet> Master_Sheets;
    bool isLoading = false;
};

template <SheetKind kind>
class SheetManagerOf : public SheetManager {
public:
    explicit SheetManagerOf(std::string folder, Callback<> loaded = {})
        : SheetManager(kind, std::move(folder), std::move(loaded)) {}
};

using External_PNG_Sheet_Manager = SheetManagerOf<SheetKind{}>;
using External_PNG_Page_Manager =
    SheetManagerOf<SheetKind{.namesCarryPlacement = true, .tracesMisses = true}>;

}  // namespace qb::cpubook
