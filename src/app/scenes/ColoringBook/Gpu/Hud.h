#pragma once

#include <optional>
#include <vector>

#include "app/scenes/ColoringBook/Gpu/Labels.h"
#include "app/utils/ButtonAlpha.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// The bottom bar, the top menu and the zoom buttons. It tells which button is under a finger; what
/// a button does is the scene's business.
class Hud {
public:
    enum class Action { ZoomIn, ZoomOut, Home, Pages, Paint, Stickers, Undo, Clear, Picture, More };

    Hud(Sprite& sceneRoot, const AssetManager& assets, const Labels& labels);

    /// Tries the zoom buttons, then the bar, then the menu.
    std::optional<Action> actionAt(Point onStage) const;

    /// The holder of the bottom bar, which also carries the tool window.
    Sprite& bar() const { return *bar_; }
    bool isOnBarPicture(Point onStage) const;
    bool isOnTrash(Point onStage) const;

    /// Slides the bar out of sight, or back.
    void Base_Hud_Check();

    /// Closes the menu if it is open.
    void Top_Hud_Check();

    /// Opens or closes the menu.
    void Retract_Top_Hud();

    /// Clears the page for a stroke or a held sticker; `Base_Hud_Check` brings the bar back.
    void makeWay();

    void Show_Zoom_Trash_Hud();

    /// Shows the zoom button that fits the page, in place of the trash and of the other one.
    void Hide_Zoom_Trash_Hud(bool zoomed);

private:
    struct Control {
        Action action;
        Ref<DisplayObject> area;
    };

    void Build_Base_Hud(const AssetManager& assets, const Labels& labels);
    void Build_Top_Hud(const AssetManager& assets, const Labels& labels);
    void Build_Zoom_Hud(Sprite& holder, const AssetManager& assets);
    double shownBarY() const;

    std::optional<Action> Click_Zoom_Hud(Point onStage) const;
    std::optional<Action> Click_Base_Hud(Point at) const { return firstHit(barSpots_, at); }
    std::optional<Action> Click_Top_Hud(Point at) const { return firstHit(menuSpots_, at); }
    static std::optional<Action> firstHit(const std::vector<Control>& controls, Point onStage);

    Ref<Sprite> bar_;
    Ref<ButtonAlpha> barPicture_;
    std::vector<Control> barSpots_;
    bool barShown_ = true;

    Ref<Sprite> menu_;
    std::vector<Control> menuSpots_;
    double closedMenuY_ = 0;
    bool menuOpen_ = false;

    Ref<Image> zoomIn_;
    Ref<Image> zoomOut_;
    Ref<Image> trash_;
};

}  // namespace qb::gpubook
