#pragma once

#include <array>

#include "app/scenes/ColoringBook/Cpu/ColorBar.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Tools_Eraser.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Tools_Scaler_Bar.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Tools_Selector.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Tools_Pages.h"
#include "app/scenes/ColoringBook/Cpu/Coloring_Tools_Stickers.h"

namespace qb::cpubook {

/// The first five are the tools, in the selector's order.
enum class ToolGroup { Brush, Crayon, Chalk, Spray, Buckets, Selector, Pages, Stickers };

/// The ten widgets in the bottom bar, shown a group at a time, and what was chosen on them.
class ToolHolder : public Sprite {
public:
    /// What a press has landed on.
    enum class Hit { Nothing, Button, Knob, ColorBar, PageBar, StickerBar };

    explicit ToolHolder(const SheetManager& Core_Assets);

    ToolGroup group() const { return group_; }
    void Show_Selector_Holder(ToolGroup group = ToolGroup::Buckets);
    void Dispose_Selector_Holder();

    /// Whether the group shown is a tool that paints in strokes.
    bool strokes() const { return group_ < ToolGroup::Buckets; }

    /// The chosen colour, and the stamp: in that colour, or white while the eraser is on.
    Rgb color() const;
    StampChoice stamp() const;

    Hit press(Point position);
    void dragKnob(Point position) { Selector_Scaler_Bar->Update_Bar(position, Selected_Swatch); }
    void releaseKnob();

    /// The colour bar of the group shown, which must be a tool.
    ColorBar& colorBar() const { return *colorBars_.at(static_cast<int>(group_)); }
    Coloring_Tools_Pages& pageBar() const { return *Pages_Scroll_Bar; }
    Coloring_Tools_Stickers& stickerBar() const { return *Stickers_Scroll_Bar; }

private:
    bool isTool() const { return group_ <= ToolGroup::Buckets; }
    void chooseTool(int tool);

    template <class Widget, class... Args>
    Ref<Widget> addWidget(const Args&... args) {
        auto widget = add<Widget>(args...);
        widgets_.push_back(widget);
        return widget;
    }

    std::vector<Ref<ToolWidget>> widgets_;
    Ref<Coloring_Book_Tools_Selector> Selector_Scroll_Bar;
    Ref<Coloring_Tools_Pages> Pages_Scroll_Bar;
    Ref<Coloring_Tools_Stickers> Stickers_Scroll_Bar;
    std::array<Ref<ColorBar>, 5> colorBars_;  ///< by tool
    Ref<Coloring_Book_Tools_Eraser> Eraser_Scroll_Bar;
    Ref<Coloring_Book_Tools_Scaler_Bar> Selector_Scaler_Bar;

    ToolGroup group_ = ToolGroup::Selector;
    Swatch Selected_Swatch = Swatch::Crayon;
    int Selected_Color = 0;  ///< one for all five bars
    double Selected_Scale = 1;
};

}  // namespace qb::cpubook
