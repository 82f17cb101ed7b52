#pragma once

#include "app/scenes/ColoringBook/Cpu/ScrollingStrip.h"

namespace qb::cpubook {

/// The five tools to choose from: brush, crayon, chalk, spray and bucket. They never scroll.
class Coloring_Book_Tools_Selector : public ScrollingStrip {
public:
    explicit Coloring_Book_Tools_Selector(const SheetManager& Core_Assets);

    /// Selects the tool that is hit.
    std::optional<int> Click_Bar(Point position);
};

}  // namespace qb::cpubook
