#pragma once

#include "app/scenes/ColoringBook/Cpu/Hud.h"
#include "app/scenes/ColoringBook/Cpu/PageChain.h"
#include "platform/display/Touch.h"

namespace qb::cpubook {

/// The scene's state machine. It reads the native stage's pointer and its frames, and drives the
/// HUD, the canvas, the stickers and the page chain.
class InputStates : public Owner {
public:
    InputStates(Hud& hud, Canvas& canvas, Stickers& stickers, PageChain& pages, Callback<> home);

private:
    enum class Phase {
        Loading,  ///< for as long as the page chain runs
        Idle,
        Painting,
        Update_Stickers,
        Selection_Manipulation_ScaleBar,
        Selection_Manipulation_Buckets,
        Selection_Manipulation_Crayons,
        Selection_Manipulation_Brushes,
        Selection_Manipulation_Chalk,
        Selection_Manipulation_Spray,
        Selection_Manipulation_Page,
        Selection_Manipulation_Stickers,
        Process_Draw_Phase_1,
        Process_Draw_Phase_2,
        Process_Draw_Phase_3,
    };

    void TouchScene(const MouseEvent& event);
    void MoveScene(const MouseEvent& event);
    void ReleaseScene(const MouseEvent& event);
    void UpdateScene();

    void Update_Mouse(const MouseEvent& event);
    Point onPage(Point position) const { return canvas_.globalToLocal(position); }

    bool pressTools(Point finger);
    void pressPage(Point finger);
    void carryOut(Hud::Action action);
    void beginStickerDrag();

    /// Dragging the colour bar of the tool shown.
    static Phase scrolling(ToolGroup tool);
    static bool scrollsColors(Phase phase);

    Hud& hud_;
    ToolHolder& tools_;
    Canvas& canvas_;
    Stickers& stickers_;
    PageChain& pages_;
    Callback<> home_;

    Phase Update_Phase = Phase::Loading;
    Point Current_Mouse_Position;
    Point Last_Mouse_Position;
};

}  // namespace qb::cpubook
