/*
 * Turns touches and frames into work for the tools, HUD, canvas, stickers and page chain. A press
 * made while Idle picks a phase, that phase decides what moves and the release do, and the release
 * goes back to Idle, or to Loading if a page is on its way. Filling with the bucket and changing
 * the page are driven by frames instead, and presses are ignored until they are done. Positions
 * arrive in stage units and are put through onPage where page units are needed.
 */
#include "app/scenes/ColoringBook/Cpu/InputStates.h"

#include "app/scenes/ColoringBook/Cpu/Controls.h"
#include "platform/display/NativeStage.h"
#include "platform/storage/PhotoLibrary.h"

namespace qb::cpubook {

InputStates::InputStates(Hud& hud, Canvas& canvas, Stickers& stickers, PageChain& pages,
                         Callback<> home)
    : hud_(hud),
      tools_(hud.tools()),
      canvas_(canvas),
      stickers_(stickers),
      pages_(pages),
      home_(std::move(home)) {
    nativeStage().addEventListener(MouseEvent::MOUSE_DOWN, this, &InputStates::TouchScene);
    nativeStage().addEventListener(MouseEvent::MOUSE_MOVE, this, &InputStates::MoveScene);
    nativeStage().addEventListener(MouseEvent::MOUSE_UP, this, &InputStates::ReleaseScene);
    nativeStage().addEventListener(EnterFrameEvent::ENTER_FRAME, this, &InputStates::UpdateScene);
}

void InputStates::Update_Mouse(const MouseEvent& event) {
    // Both points are one event apart: after events at 100 and 120, Last holds 100 and Current
    // 120.
    Last_Mouse_Position = std::exchange(Current_Mouse_Position, event.position);
}

void InputStates::TouchScene(const MouseEvent& event) {
    Update_Mouse(event);
    // The position is noted even for a press that is ignored, so the next move is measured from
    // there. The tools come before the HUD, and the HUD before the page.
    if (Update_Phase != Phase::Idle || pressTools(event.position)) return;
    if (const auto action = hud_.Click_Hud(event.position)) return carryOut(*action);
    pressPage(event.position);
}

bool InputStates::pressTools(Point finger) {
    using enum ToolHolder::Hit;
    switch (tools_.press(finger)) {
        case Nothing: return false;
        // The press has done its work already, so there is no drag to follow and the phase stays
        // Idle.
        case Button: break;
        case Knob: Update_Phase = Phase::Selection_Manipulation_ScaleBar; break;
        case ColorBar: Update_Phase = scrolling(tools_.group()); break;
        case PageBar: Update_Phase = Phase::Selection_Manipulation_Page; break;
        case StickerBar: Update_Phase = Phase::Selection_Manipulation_Stickers; break;
    }
    playClick();
    return true;
}

InputStates::Phase InputStates::scrolling(ToolGroup tool) {
    switch (tool) {
        case ToolGroup::Brush: return Phase::Selection_Manipulation_Brushes;
        case ToolGroup::Crayon: return Phase::Selection_Manipulation_Crayons;
        case ToolGroup::Chalk: return Phase::Selection_Manipulation_Chalk;
        case ToolGroup::Spray: return Phase::Selection_Manipulation_Spray;
        default: return Phase::Selection_Manipulation_Buckets;
    }
}

bool InputStates::scrollsColors(Phase phase) {
    // Leans on the order of the enum: the five colour phases must stay together, with Buckets
    // first and Spray last.
    return phase >= Phase::Selection_Manipulation_Buckets &&
           phase <= Phase::Selection_Manipulation_Spray;
}

void InputStates::carryOut(Hud::Action action) {
    switch (action) {
        case Hud::Action::None: break;
        case Hud::Action::Undo: return canvas_.Using_Undo();
        case Hud::Action::EraseAll:
            stickers_.Disposing_Stickers();
            canvas_.erase();
            break;
        case Hud::Action::Picture:
            if (photoLibrary().supportsAdding()) photoLibrary().add(canvas_.GetStageBitmap());
            break;
        // The callback ends with the scene letting go of this object, so nothing here may touch a
        // member after it.
        case Hud::Action::Home: return home_();
    }
}

void InputStates::pressPage(Point finger) {
    // Stickers on the page can be picked up only while the sticker group is shown; under another
    // tool the press goes on to the paint.
    if (tools_.group() == ToolGroup::Stickers && stickers_.Click_Sticker(finger)) {
        playClick();
        return beginStickerDrag();
    }

    const bool fills = tools_.group() == ToolGroup::Buckets;
    if (!(fills || tools_.strokes()) || !canvas_.Choose_Coloring_Layer(onPage(finger))) return;
    hud_.Close_Top_Hud();
    // A stroke needs its undo step before the first paint lands. A fill takes its own in phase 2.
    if (!fills) canvas_.Adding_Undo();
    Update_Phase = fills ? Phase::Process_Draw_Phase_1 : Phase::Painting;
}

void InputStates::beginStickerDrag() {
    hud_.Close_Top_Hud();
    // ReleaseScene opens the bar again when the sticker is let go.
    hud_.Close_Bottom_Hud();
    Update_Phase = Phase::Update_Stickers;
}

void InputStates::MoveScene(const MouseEvent& event) {
    Update_Mouse(event);
    const Point finger = event.position;
    // The cast drops the fraction, so a move of 0.8 page units scrolls by 0.
    const int travel = static_cast<int>(onPage(finger).x - onPage(Last_Mouse_Position).x);

    if (scrollsColors(Update_Phase)) return tools_.colorBar().Move_Bar(travel);
    switch (Update_Phase) {
        case Phase::Painting:
            return canvas_.Paint_Coloring_Page(onPage(Last_Mouse_Position), tools_.stamp());
        case Phase::Update_Stickers: return stickers_.Update_Sticker(finger);
        case Phase::Selection_Manipulation_ScaleBar: return tools_.dragKnob(finger);
        case Phase::Selection_Manipulation_Page: return tools_.pageBar().Move_Bar(travel);
        case Phase::Selection_Manipulation_Stickers:
            if (tools_.stickerBar().Move_Bar(travel, finger)) {
                // The strip counts from 0 and the sticker pictures from 1. The phase changes at
                // once, so the same finger goes on to drag the new sticker without a second press.
                stickers_.Create_Sticker(tools_.stickerBar().Get_Selection() + 1, finger);
                beginStickerDrag();
            }
            break;
        default: break;
    }
}

// A touch that the system cancels is no decision of the child's: it neither throws a sticker away
// nor turns the page.
void InputStates::ReleaseScene(const MouseEvent& event) {
    Update_Mouse(event);
    switch (Update_Phase) {
        case Phase::Painting: hud_.Open_Bottom_Hud(); break;
        case Phase::Update_Stickers:
            playClick();
            event.cancelled ? stickers_.putDown() : stickers_.Drop_Sticker(event.position);
            hud_.Open_Bottom_Hud();
            break;
        case Phase::Selection_Manipulation_ScaleBar: tools_.releaseKnob(); break;
        case Phase::Selection_Manipulation_Page:
            // Up_Bar is what changes the selection, so it must run before Get_Selection is read,
            // and a cancelled touch must not reach it.
            if (!event.cancelled && tools_.pageBar().Up_Bar(event.position)) {
                pages_.turnTo(tools_.pageBar().Get_Selection() + 1);
            }
            break;
        case Phase::Selection_Manipulation_Stickers: break;
        default:
            // Loading, Idle and the three fill phases keep their state, so lifting the finger does
            // not cut short a fill or a page change.
            if (!scrollsColors(Update_Phase)) return;
    }
    // turnTo may just have started the chain; Loading then lets UpdateScene run it.
    Update_Phase = pages_.running() ? Phase::Loading : Phase::Idle;
}

void InputStates::UpdateScene() {
    switch (Update_Phase) {
        case Phase::Loading:
            // Takes one step a frame, and frees the input in the same frame as the last one.
            pages_.advance();
            if (!pages_.running()) Update_Phase = Phase::Idle;
            break;
        // A fill takes three frames: the click, the undo step, then the paint. The undo step has
        // to come first, as it must hold the page without the fill.
        case Phase::Process_Draw_Phase_1:
            playClick();
            Update_Phase = Phase::Process_Draw_Phase_2;
            break;
        case Phase::Process_Draw_Phase_2:
            canvas_.Adding_Undo();
            Update_Phase = Phase::Process_Draw_Phase_3;
            break;
        case Phase::Process_Draw_Phase_3:
            // The colour is read now and not at the press, but it cannot be changed in between,
            // since presses are ignored outside Idle.
            canvas_.Paint_Coloring_Full(tools_.color());
            Update_Phase = Phase::Idle;
            break;
        default: break;
    }
}

}  // namespace qb::cpubook
