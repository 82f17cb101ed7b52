/*
 * Lays out one tool picture per drawing colour and writes the pressed colour, or the eraser, into
 * the shared choices. Swatches are added in the order of Drawing_Colors, so an item's index is
 * also its colour number. A press or a scroll ends in Arrange_Palette_Selection, which shows the
 * current choice by its position.
 */
#include "app/scenes/ColoringBook/Gpu/PaletteTray.h"

#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr std::array kSwatchOfTool{"Brush_Stroke", "Crayon_Stroke", "Spray_Stroke", "Chalk_Stroke",
                                   "Bucket_Stroke"};
constexpr double kShownY = 70;
constexpr double kBucketShownY = 35;
constexpr double kRaisedY = -15;
constexpr double kFrameDrop = 2;

}  // namespace

PaletteTray::PaletteTray(const AssetManager& assets, Tool tool, DrawingChoices& choices)
    : Tray(tool == Tool::Bucket ? kBucketShownY : kShownY),
      choices_(choices),
      offersEraser_(tool != Tool::Bucket) {
    const Texture picture = assets.getTexture(kSwatchOfTool.at(static_cast<int>(tool)));
    double next = 0;
    for (const Rgb color : Drawing_Colors) {
        const auto swatch = place<Image>({next, 0}, picture);
        swatch->color = color;
        items_.push_back(swatch);
        next += picture.width();
    }
    icon_ = place<Image>(
        {next / 2 - kWindowCentre, 0},
        assets.getTexture(offersEraser_ ? "Pencil_Eraser" : "Bucket_Selector_Overlay"));
    centreAsRing();
}

bool PaletteTray::press(Point onStage) {
    // The eraser is tested first and so wins over a swatch that lies under the same point.
    const bool onEraser = offersEraser_ && Check_Collision(onStage, icon_);
    const auto color = onEraser ? DrawingChoices::kEraser : itemAt(onStage);
    if (!color) return false;
    choices_.color = *color;
    Arrange_Palette_Selection();
    return true;
}

void PaletteTray::Center_HUD_Scrolling(double dx) {
    turnRing(dx);
    Arrange_Palette_Selection();
}

void PaletteTray::Arrange_Palette_Selection() {
    if (offersEraser_) {
        icon_->y = 0;
        // Lowering all the swatches first leaves just one thing raised, whatever was chosen
        // before.
        for (const auto& swatch : items_) swatch->y = 0;
        (choices_.erasing() ? icon_ : items_.at(choices_.color))->y = kRaisedY;
        return;
    }
    // The choices are shared with palettes that do offer the eraser; here an eraser choice falls
    // back to the first colour, which also keeps the index below valid.
    if (choices_.erasing()) choices_.color = 0;
    const Point centre = items_.at(choices_.color)->bounds().centre();
    // For a swatch centred at (200, 40) and a frame whose own centre is (60, 50), the frame goes
    // to (140, -8).
    icon_->moveTo(centre - icon_->localBounds().centre() + Point{0, kFrameDrop});
}

}  // namespace qb::gpubook
