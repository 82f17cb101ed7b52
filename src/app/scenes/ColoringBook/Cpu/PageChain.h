#pragma once

#include <cstdint>

#include "app/scenes/ColoringBook/Cpu/Canvas.h"
#include "app/scenes/ColoringBook/Cpu/Stickers.h"

namespace qb::cpubook {

/// Saves the open page and loads another, one step a frame so that no frame takes long.
class PageChain : public Owner {
public:
    /// Starts loading the first page.
    PageChain(Canvas& canvas, Stickers& stickers, DisplayObject& loadingText);

    bool running() const { return step_ != Step::Idle; }

    /// Pages are numbered from 1.
    void turnTo(int page);

    /// Runs this frame's step.
    void advance();

    /// Both write the open page's two files, and nothing while there is no whole page to write.
    void save();
    void saveIfChanged();

private:
    enum class Step {
        Idle,
        New_Page_Saving_Canvas,
        New_Page_Saving_Stickers,
        New_Page_Clear_Canvas,
        New_Page_Load_New_Canvas,
        New_Page_Hold_Load_New_Canvas,
        New_Page_Load_Saved_Canvas,
        New_Page_Hold_Load_Saved_Canvas,
        New_Page_Load_Saved_Sticker,
        New_Page_Final_Process,
    };

    /// The page that is being left stays whole until it is cleared.
    bool pageIsWhole() const { return step_ <= Step::New_Page_Clear_Canvas; }

    void savePaint();
    void saveStickers();
    void clearPage();
    void Load_Coloring_Page();
    void Coloring_Page_Loaded() { step_ = Step::New_Page_Load_Saved_Canvas; }
    void loadPaint();
    void paintLoaded(const Ref<BitmapData>& paint);
    void loadStickers();
    void finish();

    Canvas& canvas_;
    Stickers& stickers_;
    DisplayObject& loadingText_;
    External_PNG_Page_Manager ColoringPage_Assets;

    Step step_ = Step::Idle;
    int Current_Coloring_Page = 1;
    int Next_Coloring_Page = 1;
    int Process_Timer = 1000;  ///< holds up the first page of a visit only

    // The page as it was last loaded or saved.
    std::uint64_t savedPaintVersion_ = 0;
    std::vector<SavedSticker> savedStickers_;
    bool fileHasScales_ = false;
};

}  // namespace qb::cpubook
