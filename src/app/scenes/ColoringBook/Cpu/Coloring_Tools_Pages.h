#pragma once

#include "app/scenes/ColoringBook/Cpu/ScrollingStrip.h"

namespace qb::cpubook {

/// A thumbnail of every page. One is chosen when the finger lifts, unless it was scrolling.
class Coloring_Tools_Pages : public ScrollingStrip {
public:
    explicit Coloring_Tools_Pages(const SheetManager& Core_Assets);

    std::optional<int> Click_Bar(Point position);

    /// The index of the page that the release chooses.
    std::optional<int> Up_Bar(Point position);
    void Update_Bar() final;

private:
    int windowX(Point position) const { return static_cast<int>(globalToLocal(position).x); }
    double centreOf(int index) const;

    std::vector<Ref<Bitmap>> pOverlays;  ///< each page's thumbnail as it looks when chosen
    int Section_Width = 0;
    int First_X = 0;
};

}  // namespace qb::cpubook
