#pragma once

#include <memory>

#include "app/scenes/ColoringBook/Gpu/SavedPages.h"
#include "app/scenes/ColoringBook/Gpu/Tutorial.h"
#include "app/scenes/ColoringBook/Gpu/YesNoBox.h"

namespace qb {

/// The coloring book for capable devices. It builds its parts and routes every touch to them, in a
/// fixed order in which the first hit wins.
class ColoringBook : public Sprite {
public:
    ColoringBook();

private:
    enum class Phase {
        Options_Selection,  ///< idle
        Drawing,
        Draw_Full,  ///< a bucket fill, until the finger lifts
        Scale_Brush_Size,
        Update_Stickers,
        Void,  ///< a page is loading
    };

    void addObjects();
    void Create_Page();
    void pageBuilt();
    void ExitGame();
    void disposeScene();

    void UpdateColor(TouchEvent& event);
    void pan(const Touch& first, const Touch& changed);
    void touchDown(Point at);
    void pressWhileIdle(Point at);
    void touchMove(Point at, bool pinching);
    void touchUp(Point at, bool cancelled);

    void perform(gpubook::Hud::Action action);
    void startPainting(Point at);
    void stickerTakenUp();
    void setZoomed(bool zoomed);
    int takeScrollStep(Point at);

    AssetManager assets;
    gpubook::Labels labels_;
    gpubook::DrawingChoices choices_;
    Ref<Sprite> sceneRoot;
    Ref<gpubook::LoadingOverlay> overlay_;

    // Made once the assets are in.
    Ref<gpubook::Canvas> canvas_;
    Ref<gpubook::YesNoBox> confirmation_;
    std::unique_ptr<gpubook::PaintEngine> paint_;
    std::unique_ptr<gpubook::Stickers> stickers_;
    std::unique_ptr<gpubook::Hud> hud_;
    std::unique_ptr<gpubook::ToolWindow> tools_;
    std::unique_ptr<gpubook::Tutorial> tutorial_;
    std::unique_ptr<gpubook::SavedPages> pages_;

    Phase GamePhase = Phase::Void;
    Ref<const Touch> Toucher;  // the finger of the last touch-down
    Point mousePosition;       // where it came down
    Point Zoom_Position_Begin;
    int Last_Scroll_X = 0;
};

}  // namespace qb
