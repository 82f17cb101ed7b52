/*
 * Builds a scrolling strip with one tool picture per palette colour, and marks the chosen one. A
 * single item, a colour picture under a skin, is retinted and added once for each colour;
 * afterwards it either becomes the glowing mark itself or gives way to a fixed marker. Clicks and
 * activation both go through select, which shows the mark and has Update_Bar place it.
 */
#include "app/scenes/ColoringBook/Cpu/ColorBar.h"

#include <cmath>
#include <string>

#include "platform/raster/ColorTransform.h"

namespace qb::cpubook {
namespace {

constexpr GlowFilter kGlow{.color = 0x7AFD05, .blurX = 5, .blurY = 5, .strength = 20, .quality = 3};
constexpr int kMarkerDrop = 11;

}  // namespace

ColorBar::ColorBar(const ColorBarStyle& style, const SheetManager& Core_Assets,
                   std::span<const Rgb> palette)
    : ScrollingStrip(Core_Assets), Color_List(palette) {
    const std::string tool = style.tool;
    const auto item = make<Sprite>();
    const auto color = item->addChild(Core_Assets.Get_Image(tool + "_Stroke_Color"));
    const auto skin = item->addChild(Core_Assets.Get_Image(tool + "_Stroke_Skin"));
    color->x = std::trunc((skin->width() - color->width()) / 2);
    color->y = std::trunc((skin->height() - color->height()) / 2);
    colorImage_ = color->bitmapData();

    const auto measured = [&](ColorBarStyle::Measure measure) {
        return (measure == ColorBarStyle::Measure::Skin ? skin : color)->bitmapData()->rect();
    };
    const int Section_Width = measured(style.pitchFrom).width;
    const int height = measured(style.heightFrom).height + style.extraHeight;
    pitch_ = Section_Width + Offset;
    // Item n is centred at firstCentre_ + n * pitch_: with a margin of 50 and a width of 60, the
    // first centre is at 80.
    firstCentre_ = style.leftMargin + Section_Width / 2.0;
    makeStrip(static_cast<int>(palette.size()) * pitch_ + Section_Width + style.leftMargin, height);

    Point corner{std::floor(firstCentre_) - skin->width() / 2,
                 std::floor(height / 2.0) - skin->height() / 2 + style.drop};
    for (const Rgb paint : palette) {
        tint(paint);
        addItem(*item, corner);
        corner.x += pitch_;
    }

    if (style.marker) {
        // With colorImage_ null, Update_Bar does not tint the marker and Override_Close_Selection
        // does not hide it.
        colorImage_.reset();
        Selected_Overlay = Core_Assets.Get_Image(style.marker);
        Selected_Overlay->y = (windowHeight() - Selected_Overlay->height()) / 2 + kMarkerDrop;
    } else {
        Selected_Overlay = item;
        // The same height as the items in the strip, less `raise`, which lifts the copy above the
        // item it marks.
        item->y = (height - skin->height()) / 2 + style.drop - style.raise;
        item->filters = {kGlow};
    }
    Selections_Bar_Holder->addChild(Selected_Overlay);
    Update_Bar();
}

std::optional<int> ColorBar::Click_Bar(Point position) {
    const auto hit = itemAt(position);
    if (hit) select(*hit);
    return hit;
}

void ColorBar::Activate_Bar(int selection) {
    if (Get_Active()) return;
    // The bar must be active before select runs, as Update_Bar returns at once on an inactive one.
    ToolWidget::Activate_Bar();
    select(selection);
}

void ColorBar::select(int index) {
    CurrentSelectedItem = index;
    Selected_Overlay->visible = true;
    Update_Bar();
}

void ColorBar::Update_Bar() {
    if (!Get_Active()) return;
    // With the first centre at 80 and a pitch of 70, item 2 is centred at 220, so a mark 40 wide
    // starts at 200.
    Selected_Overlay->x =
        firstCentre_ + CurrentSelectedItem * pitch_ - Selected_Overlay->width() / 2;
    if (colorImage_) tint(Color_List[CurrentSelectedItem]);
}

void ColorBar::Override_Close_Selection() {
    if (colorImage_) Selected_Overlay->visible = false;
}

void ColorBar::tint(Rgb color) {
    applyColorTransform(*colorImage_, colorImage_->rect(), ColorTransform::solid(color));
}

}  // namespace qb::cpubook
