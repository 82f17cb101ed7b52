#pragma once

#include <array>
#include <optional>

#include "app/scenes/ColoringBook/Gpu/PageTray.h"
#include "app/scenes/ColoringBook/Gpu/PaletteTray.h"
#include "app/scenes/ColoringBook/Gpu/SizeScaler.h"
#include "app/scenes/ColoringBook/Gpu/StickerTray.h"
#include "app/scenes/ColoringBook/Gpu/ToolTray.h"

namespace qb::gpubook {

/// The opening in the bottom bar through which one tray shows at a time, and the size scaler above
/// it. What the opening hides of a tray takes no press.
class ToolWindow {
public:
    ToolWindow(Sprite& bar, const AssetManager& assets, const Labels& labels,
               DrawingChoices& choices);

    void showTools() { Hide_HUD_Color_Tool_Selection(*tools_); }
    void showPages(int openPage);
    void showStickers() { Hide_HUD_Color_Tool_Selection(*stickers_); }

    /// Takes up the tool and shows its palette.
    void chooseTool(Tool tool);

    bool showsStickers() const { return current_ == stickers_.get(); }
    SizeScaler& scaler() const { return *scaler_; }

    std::optional<Tool> toolAt(Point onStage) const;

    /// Touch-downs; true when a tool was chosen, and when a colour, the eraser or a sticker was.
    bool Click_HUD_Color_Tool_Selection(Point onStage);
    bool Click_Scroll_HUD_Selections(Point onStage);

    void Move_Scroll_HUD_Selections(double dx);

    /// The sticker that comes out of the tray with a finger at this point.
    std::optional<int> stickerPulledOutAt(Point onStage) const;
    void forgetSticker() { stickers_->forgetChoice(); }

    /// A touch-up; the number of the page that it chooses.
    std::optional<int> unClick_Scroll_HUD_Selections(Point pressed, Point released) const;

private:
    bool reveals(Point onStage) const;

    // The two halves of a change of tray; the first calls the second.
    void Hide_HUD_Color_Tool_Selection(Tray& next);
    void Show_HUD_Color_Tool_Selection(Tray& next);

    DrawingChoices& choices_;
    Texture opening_;
    Ref<Sprite> window_;
    Ref<ToolTray> tools_;
    Ref<PageTray> pages_;
    Ref<StickerTray> stickers_;
    std::array<Ref<PaletteTray>, 5> palettes_;  // by tool
    Ref<SizeScaler> scaler_;
    Tray* current_;
};

}  // namespace qb::gpubook
