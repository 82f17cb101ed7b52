#pragma once

#include "app/scenes/ColoringBook/Cpu/InputStates.h"
#include "platform/assets/AssetManager.h"

namespace qb {

/// The coloring book for slow devices. This sprite stays empty: the book is drawn by the CPU and
/// shown on the native layer, and the GPU stage is hidden and stopped for the whole visit.
class Coloring_OldSchool : public Sprite {
public:
    Coloring_OldSchool();

private:
    void First_Step();
    void Load_Sticker_Assets();
    void Load_Core_Assets();
    void Core_Assets_Loaded();
    void Initialize_Coloring_Page();
    void Initialize_Hud();
    void ReFocus();
    void goHome();
    void ExitGame();

    AssetManager assets;
    cpubook::External_PNG_Sheet_Manager Sticker_Assets;
    cpubook::External_PNG_Sheet_Manager Core_Assets;

    /// In page units, which follow the viewport, so the layout is the same on every screen.
    Ref<Sprite> Scene_Holder;
    Ref<Bitmap> Loading_Image;

    Ref<cpubook::Canvas> Drawing_Canvas_Holder;
    Ref<cpubook::Hud> Hud_Holder;
    Ref<cpubook::Stickers> stickers_;
    Ref<cpubook::PageChain> pages_;
    Ref<cpubook::InputStates> input_;
};

}  // namespace qb
