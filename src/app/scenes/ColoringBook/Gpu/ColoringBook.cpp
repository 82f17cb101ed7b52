/*
 * Loads the scene's assets, builds its parts on one root sprite and turns touches into calls on
 * them. One phase variable decides what a moving or lifting finger means: a touch-down, or a
 * sticker pulled out of the list, picks it while the scene is idle, moves act on it, and the lift
 * settles it and goes back to idle. Loading a page holds the phase at Void, in which no painting
 * can start, until pageBuilt opens the scene again.
 */
#include "app/scenes/ColoringBook/Gpu/ColoringBook.h"

#include <utility>

#include "app/Root.h"
#include "app/scenes/ColoringBook/ColoringAssets.h"
#include "app/scenes/ColoringBook/Gpu/Controls.h"
#include "platform/host/Application.h"
#include "platform/storage/PhotoLibrary.h"

namespace qb {

using namespace gpubook;

// The overlay is the root's first child, so parts added later lie above it until it brings itself
// back to the front. `labels_` is declared before it and so is ready for its text.
ColoringBook::ColoringBook()
    : sceneRoot(add<Sprite>()), overlay_(sceneRoot->add<LoadingOverlay>(labels_)) {
    addEventListener(Root::DISPOSE, this, &ColoringBook::disposeScene);
    assets.enqueue(kColoringHudFolder);
    assets.enqueue("textures/ColoringBookTextures/Coloring_Pimlo");
    assets.enqueue(kColoringSoundFolder);
    assets.loadQueue(this, &ColoringBook::addObjects);
}

void ColoringBook::addObjects() {
    addColoringSounds(assets);
    Create_Page();
    bubble(Root::SCENE_LOADED);
}

// The order follows what each part takes: the tool window hangs on the Hud's bar, the tutorial
// takes the tool window and the paint engine, and the saved pages take canvas, paint and stickers.
// Moving a part ahead of one it takes would dereference an empty pointer.
void ColoringBook::Create_Page() {
    canvas_ = sceneRoot->add<Canvas>();
    paint_ = std::make_unique<PaintEngine>(*canvas_, assets, choices_);
    stickers_ = std::make_unique<Stickers>(*sceneRoot, *canvas_, assets);
    confirmation_ = sceneRoot->add<YesNoBox>(assets, labels_);
    hud_ = std::make_unique<Hud>(*sceneRoot, assets, labels_);
    tools_ = std::make_unique<ToolWindow>(hud_->bar(), assets, labels_, choices_);
    tutorial_ = std::make_unique<Tutorial>(*sceneRoot, assets, labels_, *hud_, *tools_, *paint_);
    pages_ = std::make_unique<SavedPages>(*overlay_, *canvas_, *paint_, *stickers_,
                                          Callback<>(this, &ColoringBook::pageBuilt));
    pages_->Load_External_Page(1);

    // Comes after the parts are made, since UpdateColor uses `pages_` and `tutorial_` without a
    // null test.
    sceneRoot->addEventListener(TouchEvent::TOUCH, this, &ColoringBook::UpdateColor);
    application().addEventListener(Application::DEACTIVATE, pages_.get(), &SavedPages::CloseApp);
}

// The only way out of Void, as touchUp leaves that phase alone. The new page starts unzoomed, and
// the zoom button is set to match.
void ColoringBook::pageBuilt() {
    setZoomed(false);
    tools_->showTools();
    GamePhase = Phase::Options_Selection;
}

void ColoringBook::ExitGame() {
    sceneRoot->removeEventListeners(TouchEvent::TOUCH, this);
    bubble(Root::LOAD_STATIC_MENU);
}

// The parts go with the scene; until then nothing may load or save any more.
void ColoringBook::disposeScene() {
    assets.purge();
    // Still null if the scene is disposed of before its assets are in.
    if (pages_) pages_->lapseAll();
}

void ColoringBook::UpdateColor(TouchEvent& event) {
    const auto touches = event.getTouches(sceneRoot);
    if (touches.empty() || pages_->firstRun()) return;
    const Touch& first = *touches.front();
    // While it runs, the tutorial gets the touches in whatever phase, and nothing below sees them.
    if (tutorial_->running()) return tutorial_->Click_Tutorial(first);

    const bool twoFingers = touches.size() > 1;
    const bool painting = GamePhase == Phase::Drawing || GamePhase == Phase::Draw_Full;
    // Returns before touchMove, so no stroke is drawn while two fingers move the page. A sticker
    // pinch goes on to touchMove instead, which is told of it and leaves the sticker where it is.
    if (twoFingers && painting && canvas_->zoomed()) return pan(first, *event.touch);
    if (twoFingers && GamePhase == Phase::Update_Stickers) {
        stickers_->Scale_Sticker(first.position, touches[1]->position);
    }

    if (first.phase == TouchPhase::Began) Toucher = touches.front();
    if (!Toucher) return;
    switch (first.phase) {
        case TouchPhase::Began: return touchDown(Toucher->position);
        case TouchPhase::Moved: return touchMove(Toucher->position, twoFingers);
        case TouchPhase::Ended: return touchUp(Toucher->position, first.cancelled);
        case TouchPhase::Stationary: return;
    }
}

void ColoringBook::pan(const Touch& first, const Touch& changed) {
    // The exchange hands back the old point and stores the new one: a finger going from 300 to 310
    // and then 316 pans by 10 and then 6.
    canvas_->pan(first.position - std::exchange(Zoom_Position_Begin, first.position));
    // Either finger lifting ends the stroke here, since this path never gets to the switch in
    // UpdateColor.
    if (changed.phase == TouchPhase::Ended) touchUp(first.position, changed.cancelled);
}

void ColoringBook::touchDown(Point at) {
    mousePosition = Zoom_Position_Begin = at;
    if (tutorial_->startsAt(at)) {
        // The tutorial has all touches, so the question could not be answered.
        return confirmation_->Hide_Yes_No_Box_Button();
    }
    Last_Scroll_X = static_cast<int>(at.x);

    const bool idle = GamePhase == Phase::Options_Selection;
    // An open box takes the press in any phase, but its answer wipes the page only when idle, so
    // not while a page is loading.
    if (!confirmation_->active()) {
        if (idle) pressWhileIdle(at);
    } else if (confirmation_->Click_Skip_Yes_No_Box_Button(at) && idle) {
        stickers_->Destroy_Stickers();
        canvas_->erase();
    }
}

void ColoringBook::pressWhileIdle(Point at) {
    if (const auto action = hud_->actionAt(at)) return perform(*action);

    // A press on the bar goes no further than the tool selection, even if it picks nothing there,
    // so no stroke begins beneath the bar.
    const bool onBar = hud_->isOnBarPicture(at);
    if (onBar && tools_->Click_Scroll_HUD_Selections(at)) return;
    if (onBar && tools_->scaler().Click_Scaler_Bar(at)) {
        tools_->scaler().Show_Scaler_Preview_Bar();
        GamePhase = Phase::Scale_Brush_Size;
    } else if (tools_->showsStickers() && stickers_->Click_Stickers(at)) {
        stickerTakenUp();
    } else if (onBar) {
        tools_->Click_HUD_Color_Tool_Selection(at);
    } else {
        startPainting(at);
    }
}

void ColoringBook::touchMove(Point at, bool pinching) {
    switch (GamePhase) {
        case Phase::Drawing: paint_->strokeTo(at); break;
        case Phase::Scale_Brush_Size: tools_->scaler().Update_Scaler_Bar(takeScrollStep(at)); break;
        case Phase::Update_Stickers:
            if (!pinching) stickers_->Update_Stickers(at);
            break;
        case Phase::Options_Selection:
            if (Check_Collision(at, hud_->bar())) {
                tools_->Move_Scroll_HUD_Selections(takeScrollStep(at));
            }
            // Tried off the bar too. Taking up the sticker changes the phase, so further moves
            // drag it instead of pulling out another.
            if (const auto number = tools_->stickerPulledOutAt(at)) {
                stickers_->Create_Sticker(*number, at);
                stickerTakenUp();
            }
            break;
        case Phase::Draw_Full:
        case Phase::Void: break;
    }
}

// A touch that the system ended chooses no page and throws nothing away.
void ColoringBook::touchUp(Point at, bool cancelled) {
    if (GamePhase == Phase::Void) return;
    // Goes idle first, so that a case can still set another phase, as choosing a page does.
    switch (std::exchange(GamePhase, Phase::Options_Selection)) {
        // A stroke hid the bar but a fill did not, so only this case slides it back before both
        // finish.
        case Phase::Drawing: hud_->Base_Hud_Check(); [[fallthrough]];
        case Phase::Draw_Full: paint_->finish(); break;
        case Phase::Scale_Brush_Size: tools_->scaler().Hide_Scaler_Preview_Bar(); break;
        case Phase::Update_Stickers:
            stickers_->Drop_Stickers(!cancelled && hud_->isOnTrash(at));
            hud_->Hide_Zoom_Trash_Hud(canvas_->zoomed());
            tools_->forgetSticker();
            hud_->Base_Hud_Check();
            break;
        case Phase::Options_Selection:
            if (cancelled) break;
            if (const auto page = tools_->unClick_Scroll_HUD_Selections(mousePosition, at)) {
                // Set before the call, so that pageBuilt has the last word even if it comes at
                // once.
                GamePhase = Phase::Void;
                pages_->Load_External_Page(*page);
            }
            break;
        case Phase::Void: break;
    }
}

void ColoringBook::perform(Hud::Action action) {
    using enum Hud::Action;
    play(action == Picture ? "SFX_Take_Picture" : "Click_Mouse");
    switch (action) {
        case ZoomIn: return setZoomed(true);
        case ZoomOut: return setZoomed(false);
        case Home: pages_->Save_Page_data(); return ExitGame();
        case Pages: return tools_->showPages(pages_->openPage());
        case Paint: return tools_->showTools();
        case Stickers: return tools_->showStickers();
        case Undo: return canvas_->Do_Undo();
        case Clear: return confirmation_->Show_Yes_No_Box_Button();
        case More: return hud_->Retract_Top_Hud();
        case Picture:
            // Where the library can't take pictures, the button only makes its sound.
            if (photoLibrary().supportsAdding()) photoLibrary().add(canvas_->GetStageBitmap());
    }
}

void ColoringBook::startPainting(Point at) {
    // A refusal leaves the phase idle and the bar and menu where they are.
    if (!paint_->begin(at)) return;
    if (choices_.tool == Tool::Bucket) {
        // The undo step has to hold the paint as it was before the fill.
        canvas_->Add_Undo();
        paint_->Full_Swatch();
        GamePhase = Phase::Draw_Full;
    } else {
        paint_->armUndo();
        hud_->makeWay();
        GamePhase = Phase::Drawing;
    }
}

// Serves both a sticker picked up from the page and one pulled from the list. makeWay flips the
// bar and touchUp flips it back, so this must run once per hold.
void ColoringBook::stickerTakenUp() {
    hud_->Show_Zoom_Trash_Hud();
    hud_->makeWay();
    GamePhase = Phase::Update_Stickers;
}

void ColoringBook::setZoomed(bool zoomed) {
    canvas_->setZoomed(zoomed);
    hud_->Hide_Zoom_Trash_Hud(zoomed);
}

// In whole units at both ends, so that fractions don't add up to a drift.
int ColoringBook::takeScrollStep(Point at) {
    // With 100.6 stored as 100, moves to 103.9 and 104.2 give steps of 3 and 1, together the 4
    // between 100 and 104.
    const int now = static_cast<int>(at.x);
    return now - std::exchange(Last_Scroll_X, now);
}

}  // namespace qb
