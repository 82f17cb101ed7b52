#pragma once

#include <array>

#include "app/scenes/ColoringBook/Cpu/SheetManager.h"
#include "app/scenes/ColoringBook/Cpu/StampChoice.h"
#include "app/scenes/ColoringBook/Cpu/ToolWidget.h"

namespace qb::cpubook {

/// A knob on a track that sets the stamp's size, and shows that size while it is dragged.
class Coloring_Book_Tools_Scaler_Bar : public ToolWidget {
public:
    /// It starts inactive.
    explicit Coloring_Book_Tools_Scaler_Bar(const SheetManager& Core_Assets);

    /// Only when inactive. The knob stays where it was.
    void Activate_Bar(double scale);

    /// Answers whether the knob is hit, and so held.
    bool Click_Bar(Point position);
    void Update_Bar(Point position, Swatch swatch);
    void Release_Bar();

    double Get_Scale() const { return Scale_Value; }

private:
    const Ref<Sprite> Master_Container = place<Sprite>({40, 15});
    Ref<Bitmap> Scroller_Image;
    std::array<Ref<Bitmap>, kSwatchCount> previews_;
    int Scroller_Max_X = 0;
    double Scale_Value = 1;
    bool isSelected = false;
};

}  // namespace qb::cpubook
