#pragma once

#include <cstdint>
#include <vector>

#include "app/scenes/ColoringBook/Gpu/LoadingOverlay.h"
#include "app/scenes/ColoringBook/Gpu/PaintEngine.h"
#include "app/scenes/ColoringBook/Gpu/Stickers.h"

namespace qb::gpubook {

/// Saves the page on screen, and turns to another behind the loading overlay.
class SavedPages : public Owner {
public:
    /// `pageBuilt` comes at the end of every load.
    SavedPages(LoadingOverlay& overlay, Canvas& canvas, PaintEngine& paint, Stickers& stickers,
               Callback<> pageBuilt);

    int openPage() const { return Coloring_Page; }

    /// True until the first page has been built.
    bool firstRun() const { return First_Run; }

    void Load_External_Page(int page);

    /// Does nothing while no page is on screen, so the files of one that is loading are safe.
    void Save_Page_data();

    /// For going to the background and leaving the app: saves the page if it has changed.
    void CloseApp();

private:
    void Ok_Process_Loading(int page);
    void External_Page_Loaded();
    void Ready_Load_Canvas_Page(Ref<BitmapData> savedPaint);

    LoadingOverlay& overlay_;
    Canvas& canvas_;
    PaintEngine& paint_;
    Stickers& stickers_;
    Callback<> pageBuilt_;

    AssetManager PageAssets;
    int Coloring_Page = 1;
    bool First_Run = true;
    bool pageOnScreen_ = false;

    // The page as it was last loaded or saved.
    std::uint64_t savedRevision_ = 0;
    std::vector<SavedSticker> savedStickers_;
};

}  // namespace qb::gpubook
