/*
 * Switches a pencil eraser on by a press and off by either closing method; each of these ends in
 * Update_Bar, which turns the state into the picture's height.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Tools_Eraser.h"

#include "app/scenes/ColoringBook/Cpu/Controls.h"

namespace qb::cpubook {
namespace {

constexpr int kRestingY = 74;
constexpr int kRaisedY = 30;

}  // namespace

Coloring_Book_Tools_Eraser::Coloring_Book_Tools_Eraser(const SheetManager& Core_Assets)
    : Eraser_Image(addChild(Core_Assets.Get_Image("Pencil_Eraser"))) {
    Update_Bar();
}

bool Coloring_Book_Tools_Eraser::Click_Bar(Point position) {
    // The answer is false for an eraser that is already on, too, so false does not mean that it is
    // off; Get_Selection tells that.
    if (!Get_Active() || isSelected) return false;
    // The box stays at the top of the window, wherever the picture stands.
    isSelected = strictlyInside(globalToLocal(position), Eraser_Image->localBounds());
    Update_Bar();
    return isSelected;
}

void Coloring_Book_Tools_Eraser::Override_Close_Bar() {
    isSelected = false;
    Update_Bar();
}

void Coloring_Book_Tools_Eraser::Deactivate_Bar() {
    ToolWidget::Deactivate_Bar();
    Override_Close_Bar();
}

void Coloring_Book_Tools_Eraser::Update_Bar() {
    Eraser_Image->y = isSelected ? kRaisedY : kRestingY;
}

}  // namespace qb::cpubook
