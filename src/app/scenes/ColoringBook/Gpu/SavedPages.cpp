/*
 * Carries a page change through its steps: save the old page, clear it, load the new page's
 * textures, then its stickers and paint, and build it. Each step starts the next by callback, and
 * pageOnScreen_ stays false from the clearing until the build is done. A record of the canvas
 * revision and sticker list tells CloseApp whether there is anything new to save.
 */
#include "app/scenes/ColoringBook/Gpu/SavedPages.h"

#include <string>
#include <utility>

#include "app/scenes/ColoringBook/SavedPage.h"

namespace qb::gpubook {

SavedPages::SavedPages(LoadingOverlay& overlay, Canvas& canvas, PaintEngine& paint,
                       Stickers& stickers, Callback<> pageBuilt)
    : overlay_(overlay),
      canvas_(canvas),
      paint_(paint),
      stickers_(stickers),
      pageBuilt_(std::move(pageBuilt)) {}

void SavedPages::Save_Page_data() {
    if (!pageOnScreen_) return;
    const SavedPage files(Coloring_Page);
    savedRevision_ = canvas_.revision();
    savedStickers_ = stickers_.list();
    files.Save_To_File(canvas_.bakedPaint());
    files.Save_Stickers(savedStickers_, StickerForm::Scaled);
}

void SavedPages::CloseApp() {
    if (canvas_.revision() != savedRevision_ || stickers_.list() != savedStickers_) {
        Save_Page_data();
    }
}

void SavedPages::Load_External_Page(int page) {
    overlay_.Show_Loading_Image(First_Run, {this, [this, page] { Ok_Process_Loading(page); }});
}

void SavedPages::Ok_Process_Loading(int page) {
    // The save must come before Coloring_Page changes and the canvas is cleared, or the old page
    // would be lost or written to the new page's files.
    Save_Page_data();
    pageOnScreen_ = false;
    Coloring_Page = page;
    paint_.Dispose_Layer_Buttons();
    stickers_.Destroy_Stickers();
    canvas_.Clear_Master_Canvases();

    PageAssets.purge();
    PageAssets.enqueue("textures/ColoringBookTextures/Coloring_Pages/Page_" + std::to_string(page));
    PageAssets.loadQueue(this, &SavedPages::External_Page_Loaded);
}

void SavedPages::External_Page_Loaded() {
    const SavedPage files(Coloring_Page);
    stickers_.Process_Stickers(files.Load_Stickers());
    files.Load_From_File(this, {this, &SavedPages::Ready_Load_Canvas_Page});
}

void SavedPages::Ready_Load_Canvas_Page(Ref<BitmapData> savedPaint) {
    const PageArt art(PageAssets, Coloring_Page);
    canvas_.Create_Master_Canvas(art, std::move(savedPaint));
    paint_.Create_Layer_Buttons(art);

    // Recorded once the page is built, so that building it does not count as a change.
    savedRevision_ = canvas_.revision();
    savedStickers_ = stickers_.list();
    pageOnScreen_ = true;
    First_Run = false;
    // By now openPage() gives the new page, firstRun() is false and a save would go through, so
    // the callback may rely on them.
    pageBuilt_();
    overlay_.Hide_Loading_Image();
}

}  // namespace qb::gpubook
