#pragma once

#include "app/scenes/ColoringBook/Cpu/ToolHolder.h"

namespace qb::cpubook {

/// The trash, the bottom bar with the tool holder, the top menu and the erase-all dialog.
class Hud : public Sprite {
public:
    /// What a press leaves for the scene to do.
    enum class Action { None, Undo, EraseAll, Picture, Home };

    explicit Hud(const SheetManager& Core_Assets);
    void Dispose_Hud();

    /// Nothing for a press that is not the HUD's. The tool holder has its turn before this.
    std::optional<Action> Click_Hud(Point position);

    void Open_Bottom_Hud();
    void Close_Bottom_Hud();
    void Close_Top_Hud();

    ToolHolder& tools() const { return *Selector_Holder; }
    Bitmap& trash() const { return *Sticker_Trash; }

private:
    void buildBottomBar(const SheetManager& Core_Assets);
    void buildTopMenu(const SheetManager& Core_Assets);
    void buildDialog(const SheetManager& Core_Assets);

    Action clickDialog(Point position);
    std::optional<Action> clickTopMenu(Point position);
    std::optional<Action> clickBottomBar(Point position);
    void Check_Top_Hud();

    const Ref<Bitmap> Sticker_Trash;

    const Ref<Sprite> Base_Hud = add<Sprite>();
    Ref<Bitmap> Base_Plate, Color_BTN, Sticker_BTN, Home_BTN, Pages_BTN;
    Ref<ToolHolder> Selector_Holder;

    const Ref<Sprite> Top_Hud = add<Sprite>();
    Ref<Bitmap> Undo_BTN, Clear_BTN, Picture_BTN, More_BTN;
    bool Top_Hud_Open = false;

    const Ref<Sprite> ClearAll_Hud = add<Sprite>();
    Ref<Bitmap> Yes_BTN, No_BTN;
};

}  // namespace qb::cpubook
