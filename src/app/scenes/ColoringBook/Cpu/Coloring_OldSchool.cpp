/*
 * Starts the CPU-drawn book, wires its parts together and takes them down again. Loading is a
 * chain of callbacks: sounds, then the sticker sheet, then the core sheets, and only after those
 * are the canvas, HUD, stickers, page chain and input made. Each of the last three holds on to
 * parts made before it, so leaving drops them in the opposite order. The GPU stage starts again
 * only when all of that is gone.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_OldSchool.h"

#include "app/Root.h"
#include "app/scenes/ColoringBook/ColoringAssets.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Text_Tool.h"
#include "app/scenes/ColoringBook/Cpu/Controls.h"
#include "platform/display/GpuStage.h"
#include "platform/host/Application.h"

namespace qb {

using namespace cpubook;

Coloring_OldSchool::Coloring_OldSchool()
    : Sticker_Assets(std::string(kColoringHudFolder) + "/",
                     {this, &Coloring_OldSchool::Load_Core_Assets}),
      Core_Assets(std::string(kColoringHudFolder) + "/",
                  {this, &Coloring_OldSchool::Core_Assets_Loaded}),
      Scene_Holder(gpuStage().overlay().add<Sprite>()),
      Loading_Image(Scene_Holder->addChild(Coloring_Book_Text_Tool::label("Loading.", 70))) {
    centreOn(*Loading_Image, {Pellmark::STAGE_WIDTH / 2.0, Pellmark::STAGE_HEIGHT / 2.0});
    assets.enqueue(kColoringSoundFolder);
    assets.loadQueue(this, &Coloring_OldSchool::First_Step);
}

void Coloring_OldSchool::First_Step() {
    addColoringSounds(assets);
    gpuStage().layerVisible = false;
    gpuStage().stop();
    application().addEventListener(Application::ACTIVATE, this, &Coloring_OldSchool::ReFocus);
    application().keepAwake = true;
    Load_Sticker_Assets();
}

void Coloring_OldSchool::Load_Sticker_Assets() {
    Sticker_Assets.Append_Assets("Sticker_Draw");
    Sticker_Assets.Load_Assets();
}

void Coloring_OldSchool::Load_Core_Assets() {
    Core_Assets.Append_Assets("ColoringBook_Elements");
    Core_Assets.Append_Assets("Stickers");
    Core_Assets.Load_Assets();
}

void Coloring_OldSchool::Core_Assets_Loaded() {
    Initialize_Coloring_Page();
    Initialize_Hud();
    // The canvas and the HUD have taken their pictures from these sheets by now. The sticker sheet
    // stays, as Stickers is handed it next.
    Core_Assets.Purge_Assets();

    Canvas& canvas = *Drawing_Canvas_Holder;
    stickers_ =
        make<Stickers>(Sticker_Assets, *Scene_Holder, canvas.stickerLayer(), Hud_Holder->trash());
    pages_ = make<PageChain>(canvas, *stickers_, *Loading_Image);
    input_ = make<InputStates>(*Hud_Holder, canvas, *stickers_, *pages_,
                               Callback<>(this, &Coloring_OldSchool::goHome));
    application().addEventListener(Application::DEACTIVATE, pages_.get(),
                                   &PageChain::saveIfChanged);
    // The scene is announced while its first page may still be loading. The page chain began that
    // load when it was made, and input_ carries it on from frame to frame.
    bubble(Root::SCENE_LOADED);
}

void Coloring_OldSchool::Initialize_Coloring_Page() {
    Drawing_Canvas_Holder = Scene_Holder->add<Canvas>(Core_Assets);
}

void Coloring_OldSchool::Initialize_Hud() {
    Hud_Holder = Scene_Holder->add<Hud>(Core_Assets);
    // The HUD was added after the loading text and would cover it.
    Loading_Image->bringToFront();
}

void Coloring_OldSchool::ReFocus() {
    // The entry class has just restarted the stage.
    if (!gpuStage().layerVisible) gpuStage().stop();
}

void Coloring_OldSchool::goHome() {
    // Must come before ExitGame, which drops the page chain and empties the canvas it saves from.
    pages_->save();
    ExitGame();
}

void Coloring_OldSchool::ExitGame() {
    application().removeEventListener(Application::ACTIVATE, this, &Coloring_OldSchool::ReFocus);
    // Input refers to the other parts, and the page chain to the canvas and the stickers, so they
    // go in this order.
    input_.reset();
    pages_.reset();
    stickers_.reset();

    std::exchange(Hud_Holder, nullptr)->Dispose_Hud();
    Drawing_Canvas_Holder.reset();
    Dispose_Image(Loading_Image);
    std::exchange(Scene_Holder, nullptr)->removeFromParent(true);
    assets.purge();
    Core_Assets.Kill_Me();
    Sticker_Assets.Kill_Me();

    gpuStage().layerVisible = true;
    gpuStage().start();
    bubble(Root::LOAD_MENU);
}

}  // namespace qb
