#pragma once

#include <optional>
#include <vector>

#include "app/scenes/ColoringBook/Cpu/SheetManager.h"
#include "app/scenes/ColoringBook/Cpu/ToolWidget.h"

namespace qb::cpubook {

/// A row of items behind the tool window. They are composed once into a single picture, so
/// scrolling moves that and nothing else.
class ScrollingStrip : public ToolWidget {
public:
    int Get_Selection() const { return CurrentSelectedItem; }

    /// A strip narrower than the window stays where it is.
    void Move_Bar(int force) { scroll(force); }

    /// Puts the mark on the selected item, where there is a mark.
    virtual void Update_Bar() {}

protected:
    /// The gap between two items.
    static constexpr int Offset = 6;

    explicit ScrollingStrip(const SheetManager& Core_Assets);

    /// Makes the empty strip, centred on the window's height.
    void makeStrip(int width, int height);

    /// Draws the next item at `corner` of the strip; it is hit on the whole of its rectangle.
    void addItem(DisplayObject& item, Point corner);

    /// Only what lies within the window's width is hit, but at any height.
    std::optional<int> itemAt(Point position) const;

    /// `slack` lets the strip's end come that far into the window.
    void scroll(int force, int slack = 0);

    double windowHeight() const { return Selection_Mask->height(); }

    /// Holds the strip and the selection's mark; its x is the scroll offset.
    const Ref<Sprite> Selections_Bar_Holder = add<Sprite>();
    Ref<Bitmap> Selection_Bitmap;
    std::vector<Rect> Collision_Rectangles;
    int CurrentSelectedItem = 0;

private:
    Ref<Bitmap> Selection_Mask;
};

}  // namespace qb::cpubook
