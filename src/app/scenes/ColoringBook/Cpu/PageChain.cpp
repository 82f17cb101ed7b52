/*
 * Takes the book from one page to the next in small steps, one for each call of advance. The old
 * page's paint and stickers are saved, the canvas is cleared, and then the new page's sheets,
 * saved paint and saved stickers are loaded before the canvas is shown. During the two Hold steps
 * advance does nothing, and a callback has to move the chain on. The version of the paint and the
 * list of stickers last saved or loaded are kept, to tell whether there is anything new to save.
 */
#include "app/scenes/ColoringBook/Cpu/PageChain.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/scenes/ColoringBook/SavedPage.h"
#include "platform/raster/Copy.h"

namespace qb::cpubook {
namespace {

constexpr int kTimerStep = 30;

/// How many sheets each page has. A page beyond the table has one.
constexpr std::array Coloring_Page_Layer_Count{1, 1, 1, 1, 1, 1, 1};

int sheetCount(std::size_t page) {
    // Pages count from 1: page 7 reads entry 6 and page 8 falls back to one sheet. For page 0 the
    // index wraps round and at() throws.
    return page <= Coloring_Page_Layer_Count.size() ? Coloring_Page_Layer_Count.at(page - 1) : 1;
}

}  // namespace

PageChain::PageChain(Canvas& canvas, Stickers& stickers, DisplayObject& loadingText)
    : canvas_(canvas),
      stickers_(stickers),
      loadingText_(loadingText),
      ColoringPage_Assets({}, {this, &PageChain::Coloring_Page_Loaded}) {
    canvas_.visible = false;
    // The first page joins the chain here, past the saving and clearing steps, as there is no
    // earlier page.
    Load_Coloring_Page();
}

void PageChain::turnTo(int page) {
    // Current_Coloring_Page keeps its old value, because the saving steps still have to write
    // under the old page's number.
    Next_Coloring_Page = page;
    step_ = Step::New_Page_Saving_Canvas;
}

void PageChain::advance() {
    switch (step_) {
        case Step::New_Page_Saving_Canvas:
            loadingText_.visible = true;
            loadingText_.bringToFront();
            savePaint();
            step_ = Step::New_Page_Saving_Stickers;
            break;
        case Step::New_Page_Saving_Stickers:
            saveStickers();
            step_ = Step::New_Page_Clear_Canvas;
            break;
        case Step::New_Page_Clear_Canvas: return clearPage();
        case Step::New_Page_Load_New_Canvas: return Load_Coloring_Page();
        case Step::New_Page_Load_Saved_Canvas: return loadPaint();
        case Step::New_Page_Load_Saved_Sticker: return loadStickers();
        case Step::New_Page_Final_Process: return finish();
        default: break;
    }
}

void PageChain::save() {
    if (!pageIsWhole()) return;
    savePaint();
    saveStickers();
}

void PageChain::saveIfChanged() {
    // A change to either part is enough, and the paint is then written even if only a sticker
    // moved.
    if (canvas_.paintPixels().version() != savedPaintVersion_ ||
        stickers_.list() != savedStickers_) {
        save();
    }
}

void PageChain::savePaint() {
    SavedPage(Current_Coloring_Page).Save_To_File(canvas_.paintPixels());
    savedPaintVersion_ = canvas_.paintPixels().version();
}

void PageChain::saveStickers() {
    // This book's form has no room for the sizes given in the other, so only a change costs them.
    if (fileHasScales_ && stickers_.list() == savedStickers_) return;
    // The file is about to lose its sizes, so from now on the test above no longer skips a save.
    fileHasScales_ = false;
    savedStickers_ = stickers_.list();
    SavedPage(Current_Coloring_Page).Save_Stickers(savedStickers_, StickerForm::Unscaled);
}

void PageChain::clearPage() {
    canvas_.visible = false;
    // Runs only after both saving steps, since it empties what they write.
    canvas_.Clear_Coloring_Page();
    stickers_.Disposing_Stickers();
    step_ = Step::New_Page_Load_New_Canvas;
}

void PageChain::Load_Coloring_Page() {
    step_ = Step::New_Page_Hold_Load_New_Canvas;
    // From here on a save would go under the new page's number.
    Current_Coloring_Page = Next_Coloring_Page;
    const std::string page = "Page_" + std::to_string(Current_Coloring_Page);
    ColoringPage_Assets.Update_Path("textures/ColoringBookTextures/Coloring_Pages_LowDev/" + page +
                                    "/");
    // Page 3 with one sheet asks for ColoringBook_Page_3_C1_Layers.
    for (int sheet = 1; sheet <= sheetCount(Current_Coloring_Page); ++sheet) {
        ColoringPage_Assets.Append_Assets("ColoringBook_" + page + "_C" + std::to_string(sheet) +
                                          "_Layers");
    }
    ColoringPage_Assets.Load_Assets();
}

void PageChain::loadPaint() {
    // A timer of 100 would fall to 70, 40, 10 and -20, and the load would start on the fifth call.
    if (Process_Timer > 0) {
        Process_Timer -= kTimerStep;
        return;
    }
    // Set before the load starts, so that it cannot overwrite the step that paintLoaded sets.
    step_ = Step::New_Page_Hold_Load_Saved_Canvas;
    SavedPage(Current_Coloring_Page).Load_From_File(this, {this, &PageChain::paintLoaded});
}

void PageChain::paintLoaded(const Ref<BitmapData>& paint) {
    copyPixels(canvas_.paintPixels(), *paint, paint->rect(), {});
    // Read after the copy, so paint that has just been loaded does not count as a change.
    savedPaintVersion_ = canvas_.paintPixels().version();
    step_ = Step::New_Page_Load_Saved_Sticker;
}

void PageChain::loadStickers() {
    const std::vector<SavedSticker> saved = SavedPage(Current_Coloring_Page).Load_Stickers();
    for (const SavedSticker& one : saved)
        stickers_.Create_Premade_Sticker(one.number, one.position);
    // The sizes are not passed on to the stickers, so this flag is the only trace of them. One
    // sticker at 1.5 sets it; an empty list does not.
    fileHasScales_ = std::ranges::any_of(saved, [](const auto& one) { return one.scale != 1; });
    // Taken from the live stickers and not from the file, because later checks compare with this
    // same list.
    savedStickers_ = stickers_.list();
    step_ = Step::New_Page_Final_Process;
}

void PageChain::finish() {
    // The canvas takes what it needs from the sheets before they are purged, and is shown only
    // after that.
    canvas_.Process_Page_Loaded(ColoringPage_Assets, Current_Coloring_Page);
    ColoringPage_Assets.Purge_Assets();
    canvas_.visible = true;
    loadingText_.visible = false;
    step_ = Step::Idle;
}

}  // namespace qb::cpubook
