/*
 * Builds the bottom bar, the drop-down menu and the zoom and trash pictures, and answers which of
 * them lies under a point. The layouts pair each action with its spot, and the builders turn them
 * into lists that firstHit walks in order. Two flags remember whether the bar and the menu are
 * out; each slide flips its flag and heads for the matching position, so calls that hide the bar
 * must be paired with calls that bring it back.
 */
#include "app/scenes/ColoringBook/Gpu/Hud.h"

#include <array>
#include <utility>

#include "app/Pellmark.h"
#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

using Action = Hud::Action;

// Home sits at (60, 145), so its square reaches from 28 to 92 across and from 113 to 177 down, in
// the bar's own units.
constexpr Rect kBarSquare{-32, -32, 64, 64};
constexpr auto kBarSpots = std::to_array<std::pair<Action, HotSpotLayout>>({
    {Action::Home, {{60, 145}, kBarSquare, "Home_Button", {0, 52}}},
    {Action::Pages, {{155, 145}, kBarSquare, "Pages_Button", {17, 52}}},
    {Action::Paint, {{60, 65}, kBarSquare, "Paint_Button", {0, 22}}},
    {Action::Stickers, {{155, 65}, kBarSquare, "Stickers_Button", {20, 22}}},
});

constexpr Rect kMenuSquare{-32, -47, 128, 128};
constexpr auto kMenuSpots = std::to_array<std::pair<Action, HotSpotLayout>>({
    {Action::Undo, {{35, 50}, kMenuSquare, "Undo_Button", {30, 64}}},
    {Action::Clear, {{35, 200}, kMenuSquare, "Clear_Button", {30, 57}}},
    {Action::Picture, {{35, 340}, kMenuSquare, "Picture_Button", {30, 60}}},
    {Action::More, {{35, 500}, {-30, -70, 128, 32}, "More_Button", {32, -53}}},
});

constexpr double kMenuX = 171;  // the left edge of what a 4:3 screen shows
constexpr double kMenuTabHeight = 45;
constexpr Point kZoomCentre{1131, 56};
constexpr double kSlideSeconds = 1;

}  // namespace

Hud::Hud(Sprite& sceneRoot, const AssetManager& assets, const Labels& labels)
    : bar_(sceneRoot.add<Sprite>()), menu_(sceneRoot.add<Sprite>()) {
    Build_Zoom_Hud(*sceneRoot.place<Sprite>(kZoomCentre), assets);
    Build_Base_Hud(assets, labels);
    Build_Top_Hud(assets, labels);
}

void Hud::Build_Base_Hud(const AssetManager& assets, const Labels& labels) {
    const Texture picture = assets.getTexture("CB_BASE_MENU_BAR");
    barPicture_ = bar_->add<ButtonAlpha>(picture, picture);
    for (const auto& [action, layout] : kBarSpots) {
        barSpots_.push_back({action, labels.addHotSpot(*bar_, layout)});
    }
    // shownBarY reads the height of `barPicture_`, so the picture has to be there first.
    bar_->moveTo({(Pellmark::STAGE_WIDTH - picture.width()) / 2.0, shownBarY()});
}

void Hud::Build_Top_Hud(const AssetManager& assets, const Labels& labels) {
    menu_->add<Image>(assets.getTexture("CB_DD_MENU_BAR"));
    for (const auto& [action, layout] : kMenuSpots) {
        menuSpots_.push_back({action, labels.addHotSpot(*menu_, layout)});
    }
    // Only the lowest 45 units stay in view when closed: a menu 600 high would rest at -555.
    closedMenuY_ = kMenuTabHeight - menu_->height();
    menu_->moveTo({kMenuX, closedMenuY_});
}

void Hud::Build_Zoom_Hud(Sprite& holder, const AssetManager& assets) {
    zoomIn_ = addCentred(holder, assets.getTexture("CB_Zoom_IN_BTN"));
    zoomOut_ = addCentred(holder, assets.getTexture("CB_Zoom_OUT_BTN"));
    trash_ = addCentred(holder, assets.getTexture("CB_GARBAGE_BTN"));
    Hide_Zoom_Trash_Hud(false);
}

std::optional<Action> Hud::actionAt(Point onStage) const {
    if (const auto action = Click_Zoom_Hud(onStage)) return action;
    if (const auto action = Click_Base_Hud(onStage)) return action;
    return Click_Top_Hud(onStage);
}

// All three pictures share one centre and zoom in is tried first, so zooming out depends on a
// hidden picture not being hit.
std::optional<Action> Hud::Click_Zoom_Hud(Point onStage) const {
    if (Check_Collision(onStage, zoomIn_)) return Action::ZoomIn;
    if (Check_Collision(onStage, zoomOut_)) return Action::ZoomOut;
    return std::nullopt;
}

std::optional<Action> Hud::firstHit(const std::vector<Control>& controls, Point onStage) {
    for (const Control& control : controls) {
        if (Check_Collision(onStage, control.area)) return control.action;
    }
    return std::nullopt;
}

// Tests the picture and not `bar_`, which carries the tool window too.
bool Hud::isOnBarPicture(Point onStage) const {
    return Check_Collision(onStage, barPicture_);
}

bool Hud::isOnTrash(Point onStage) const {
    return Check_Collision(onStage, trash_);
}

double Hud::shownBarY() const {
    return Pellmark::STAGE_HEIGHT - barPicture_->height();
}

// Flips instead of setting, so a second call in mid-stroke would bring the bar back. When hidden,
// its top lies on the lower edge of the stage.
void Hud::Base_Hud_Check() {
    barShown_ = !barShown_;
    retween(bar_, kSlideSeconds, {.y = barShown_ ? shownBarY() : Pellmark::STAGE_HEIGHT});
}

void Hud::Top_Hud_Check() {
    if (menuOpen_) Retract_Top_Hud();
}

void Hud::Retract_Top_Hud() {
    menuOpen_ = !menuOpen_;
    retween(menu_, kSlideSeconds, {.y = menuOpen_ ? 0 : closedMenuY_});
    play("Slide_Bar");
}

// The menu can only be closed here, but the bar is flipped, so this needs the bar to be in view
// beforehand.
void Hud::makeWay() {
    Top_Hud_Check();
    Base_Hud_Check();
}

void Hud::Show_Zoom_Trash_Hud() {
    zoomIn_->visible = zoomOut_->visible = false;
    trash_->visible = true;
}

void Hud::Hide_Zoom_Trash_Hud(bool zoomed) {
    zoomIn_->visible = !zoomed;
    zoomOut_->visible = zoomed;
    trash_->visible = false;
}

}  // namespace qb::gpubook
