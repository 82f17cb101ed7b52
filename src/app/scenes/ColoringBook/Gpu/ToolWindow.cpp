/*
 * Holds the trays behind one masked opening and passes touches to the one that current_ points to.
 * Each change of tray slides the current one out, hides the size scaler and slides the next one
 * in. Touch-downs choose tools, colours or stickers, while a page is chosen at touch-up, so that a
 * drag can scroll the pages first.
 */
#include "app/scenes/ColoringBook/Gpu/ToolWindow.h"

#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr Point kWindowAt{237, 68};
constexpr int kLongestTap = 32;

}  // namespace

ToolWindow::ToolWindow(Sprite& bar, const AssetManager& assets, const Labels& labels,
                       DrawingChoices& choices)
    : choices_(choices),
      opening_(assets.getTexture("Base_Hud_ToolBar_Mask")),
      window_(bar.place<Sprite>(kWindowAt)),
      tools_(window_->add<ToolTray>(assets, labels)),
      pages_(window_->add<PageTray>(assets)),
      stickers_(window_->add<StickerTray>(assets)),
      scaler_(bar.add<SizeScaler>(assets, choices)),
      current_(tools_.get()) {
    opening_.keepPixels();
    // The same texture masks the window and answers reveals(), so what can be seen and what can be
    // touched agree.
    window_->setMask(make<Image>(opening_));
    for (const Tool tool : {Tool::Brush, Tool::Bucket, Tool::Chalk, Tool::Crayon, Tool::Spray}) {
        palettes_.at(static_cast<int>(tool)) = window_->add<PaletteTray>(assets, tool, choices);
    }
}

void ToolWindow::showPages(int openPage) {
    pages_->Show_Page_Selected(openPage);
    Hide_HUD_Color_Tool_Selection(*pages_);
}

void ToolWindow::chooseTool(Tool tool) {
    choices_.tool = tool;
    Hide_HUD_Color_Tool_Selection(*palettes_.at(static_cast<int>(tool)));
    // This has to follow the change of tray, which hides the scaler.
    if (tool != Tool::Bucket) scaler_->Show_Scaler_Bar();
}

void ToolWindow::Hide_HUD_Color_Tool_Selection(Tray& next) {
    current_->slideOut();
    scaler_->Hide_Scaler_Bar();
    Show_HUD_Color_Tool_Selection(next);
}

void ToolWindow::Show_HUD_Color_Tool_Selection(Tray& next) {
    current_ = &next;
    current_->slideIn();
}

bool ToolWindow::reveals(Point onStage) const {
    return opening_.alphaAt(window_->globalToLocal(onStage)) > 0;
}

std::optional<Tool> ToolWindow::toolAt(Point onStage) const {
    return reveals(onStage) ? tools_->toolAt(onStage) : std::nullopt;
}

bool ToolWindow::Click_HUD_Color_Tool_Selection(Point onStage) {
    const auto tool = toolAt(onStage);
    if (!tool) return false;
    playClick();
    chooseTool(*tool);
    return true;
}

bool ToolWindow::Click_Scroll_HUD_Selections(Point onStage) {
    // The opening is tested first, so a press on a hidden part never reaches the tray and cannot
    // alter a choice.
    if (!reveals(onStage) || !current_->press(onStage)) return false;
    playClick();
    return true;
}

void ToolWindow::Move_Scroll_HUD_Selections(double dx) {
    // PageTray treats a zero distance like a leftward drag and could snap to its end, so a still
    // finger is not passed on.
    if (dx != 0) current_->Center_HUD_Scrolling(dx);
}

std::optional<int> ToolWindow::stickerPulledOutAt(Point onStage) const {
    // The sticker tray can still hold a choice while another tray is showing, hence the check.
    return showsStickers() ? stickers_->pulledOutAt(onStage) : std::nullopt;
}

std::optional<int> ToolWindow::unClick_Scroll_HUD_Selections(Point pressed, Point released) const {
    if (current_ != pages_.get() || !reveals(released)) return std::nullopt;
    // A finger lifted more than 32 units from where it came down has scrolled, and chooses no
    // page.
    if (Get_Distance_Points(pressed, released) > kLongestTap) return std::nullopt;
    const auto index = pages_->itemAt(released);
    if (!index) return std::nullopt;
    playClick();
    // Items count from 0 and pages from 1.
    return *index + 1;
}

}  // namespace qb::gpubook
