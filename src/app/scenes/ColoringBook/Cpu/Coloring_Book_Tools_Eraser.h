#pragma once

#include "app/scenes/ColoringBook/Cpu/SheetManager.h"
#include "app/scenes/ColoringBook/Cpu/ToolWidget.h"

namespace qb::cpubook {

/// A pencil eraser that stands raised while it is on.
class Coloring_Book_Tools_Eraser : public ToolWidget {
public:
    explicit Coloring_Book_Tools_Eraser(const SheetManager& Core_Assets);

    /// Answers whether the press switches it on. A second press does not switch it off.
    bool Click_Bar(Point position);
    bool Get_Selection() const { return isSelected; }

    /// Both switch it off.
    void Override_Close_Bar();
    void Deactivate_Bar() override;

    void Update_Bar();

private:
    Ref<Bitmap> Eraser_Image;
    bool isSelected = false;
};

}  // namespace qb::cpubook
