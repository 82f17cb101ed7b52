/*
 * Shows the bars of one group at a time, and turns a press into a stored choice and a Hit that
 * tells the caller what was touched. Colour, swatch and scale are kept here and handed to the bars
 * as these are activated, so they survive a change of group. The values of ToolGroup double as
 * indexes, so its order is tied to that of the colour bars and of the selector's buttons.
 */
#include "app/scenes/ColoringBook/Cpu/ToolHolder.h"

#include "app/scenes/ColoringBook/Palette.h"

namespace qb::cpubook {

// The colour bars have to stand in the order of ToolGroup, as colorBar() indexes them by group.
// addWidget() also fills widgets_, which therefore has to be declared before the members set here.
ToolHolder::ToolHolder(const SheetManager& Core_Assets)
    : Selector_Scroll_Bar(addWidget<Coloring_Book_Tools_Selector>(Core_Assets)),
      Pages_Scroll_Bar(addWidget<Coloring_Tools_Pages>(Core_Assets)),
      Stickers_Scroll_Bar(addWidget<Coloring_Tools_Stickers>(Core_Assets)),
      colorBars_{addWidget<Coloring_Book_Tools_Brushes>(Core_Assets, Drawing_Colors),
                 addWidget<Coloring_Book_Tools_Crayons>(Core_Assets, Drawing_Colors),
                 addWidget<Coloring_Book_Tools_Chalks>(Core_Assets, Drawing_Colors),
                 addWidget<Coloring_Book_Tools_Sprays>(Core_Assets, Drawing_Colors),
                 addWidget<Coloring_Tools_Buckets>(Core_Assets, Drawing_Colors)},
      Eraser_Scroll_Bar(addWidget<Coloring_Book_Tools_Eraser>(Core_Assets)),
      Selector_Scaler_Bar(addWidget<Coloring_Book_Tools_Scaler_Bar>(Core_Assets)) {
    Selector_Scaler_Bar->setScale(0.9);
    Show_Selector_Holder(ToolGroup::Selector);
}

void ToolHolder::Show_Selector_Holder(ToolGroup group) {
    // Everything is hidden first, so only the new group's bars remain. Brush shows three widgets,
    // the colour bar, the eraser and the scaler, but Buckets only its colour bar.
    for (const auto& widget : widgets_) widget->Deactivate_Bar();
    group_ = group;
    if (group == ToolGroup::Selector) Selector_Scroll_Bar->Activate_Bar();
    if (group == ToolGroup::Pages) Pages_Scroll_Bar->Activate_Bar();
    if (group == ToolGroup::Stickers) Stickers_Scroll_Bar->Activate_Bar();
    if (isTool()) colorBar().Activate_Bar(Selected_Color);
    if (strokes()) {
        Eraser_Scroll_Bar->Activate_Bar();
        Selector_Scaler_Bar->Activate_Bar(Selected_Scale);
    }
}

void ToolHolder::Dispose_Selector_Holder() {
    for (const auto& widget : widgets_) widget->Dispose_Bar();
}

Rgb ToolHolder::color() const {
    return Drawing_Colors.at(Selected_Color);
}

StampChoice ToolHolder::stamp() const {
    return {Selected_Swatch, Eraser_Scroll_Bar->Get_Selection() ? kWhite : color(), Selected_Scale};
}

// A hidden widget is never hit, so the bars can be tried in turn whatever the group. Only
// colorBar() needs the isTool() test, because its at() throws for a group beyond the five tools.
// The eraser and the colours exclude each other, so a press on one closes the other's selection.
ToolHolder::Hit ToolHolder::press(Point position) {
    if (Selector_Scroll_Bar->Click_Bar(position)) {
        chooseTool(Selector_Scroll_Bar->Get_Selection());
        return Hit::Button;
    }
    if (Eraser_Scroll_Bar->Click_Bar(position)) {
        colorBar().Override_Close_Selection();
        return Hit::Button;
    }
    if (Selector_Scaler_Bar->Click_Bar(position)) return Hit::Knob;
    if (isTool() && colorBar().Click_Bar(position)) {
        Eraser_Scroll_Bar->Override_Close_Bar();
        Selected_Color = colorBar().Get_Selection();
        return Hit::ColorBar;
    }
    if (Pages_Scroll_Bar->Click_Bar(position)) return Hit::PageBar;
    if (Stickers_Scroll_Bar->Click_Bar(position)) return Hit::StickerBar;
    return Hit::Nothing;
}

void ToolHolder::chooseTool(int tool) {
    // This follows the order of ToolGroup, where chalk and spray are the other way round than in
    // Swatch. Tool 2 is chalk, while a cast of 2 to Swatch would give Spray. Buckets, tool 4, is
    // past the end, but strokes() is false for it and the last swatch stays.
    constexpr std::array kSwatchOfTool{Swatch::Brush, Swatch::Crayon, Swatch::Chalk, Swatch::Spray};
    Show_Selector_Holder(static_cast<ToolGroup>(tool));
    if (strokes()) Selected_Swatch = kSwatchOfTool.at(tool);
}

void ToolHolder::releaseKnob() {
    Selector_Scaler_Bar->Release_Bar();
    // Until the release, stamp() goes on using the previous scale.
    Selected_Scale = Selector_Scaler_Bar->Get_Scale();
}

}  // namespace qb::cpubook
