#pragma once

#include "app/scenes/ColoringBook/Cpu/ScrollingStrip.h"

namespace qb::cpubook {

/// A small picture of every sticker. One is taken out by pulling it upwards.
class Coloring_Tools_Stickers : public ScrollingStrip {
public:
    explicit Coloring_Tools_Stickers(const SheetManager& Core_Assets);

    /// Selects the sticker that is hit.
    std::optional<int> Click_Bar(Point position);

    /// Scrolls, and answers whether the finger has now pulled the selected sticker out.
    bool Move_Bar(int force, Point position);

private:
    Point First_Position;
};

}  // namespace qb::cpubook
