/*
 * Lets a knob be dragged along a track to choose a scale, with a preview of the swatch above it.
 * Click_Bar decides whether a press takes hold of the knob, Update_Bar moves it only while it is
 * held, and Release_Bar lets go and hides the previews. A drag without a successful Click_Bar
 * changes nothing.
 */
#include "app/scenes/ColoringBook/Cpu/Coloring_Book_Tools_Scaler_Bar.h"

#include <string>

#include "app/core/Utils.h"
#include "app/scenes/ColoringBook/Cpu/Controls.h"

namespace qb::cpubook {
namespace {

/// The knob's centre keeps this far from both ends of the track.
constexpr int Scroller_Min_X = 50;

}  // namespace

Coloring_Book_Tools_Scaler_Bar::Coloring_Book_Tools_Scaler_Bar(const SheetManager& Core_Assets) {
    const auto track = Master_Container->addChild(Core_Assets.Get_Image("Scaler_Bar"));
    // A track 400 wide gives 350, so the knob's centre runs from 50 to 350 and starts at 200.
    Scroller_Max_X = track->bitmapData()->width() - Scroller_Min_X;
    const int middle = Scroller_Min_X + (Scroller_Max_X - Scroller_Min_X) / 2;

    Scroller_Image = Master_Container->addChild(Core_Assets.Get_Image("Scaler_Scroller_Button"));
    Scroller_Image->x = middle - Scroller_Image->width() / 2;
    Scroller_Image->y = (track->height() - Scroller_Image->height()) / 2;

    for (int index = 0; index < kSwatchCount; ++index) {
        previews_[index] = Master_Container->addChild(
            Core_Assets.Get_Image("Scaler_Scroller_Preview_Box_" + std::to_string(index + 1)));
    }
    Release_Bar();
    visible = false;
}

void Coloring_Book_Tools_Scaler_Bar::Activate_Bar(double scale) {
    if (Get_Active()) return;
    ToolWidget::Activate_Bar();
    Scale_Value = scale;
}

bool Coloring_Book_Tools_Scaler_Bar::Click_Bar(Point position) {
    // Decided anew at each press, so a miss also lets go of the knob.
    isSelected = Get_Active() && strictlyInside(Master_Container->globalToLocal(position),
                                                Scroller_Image->bounds());
    return isSelected;
}

void Coloring_Book_Tools_Scaler_Bar::Update_Bar(Point position, Swatch swatch) {
    if (!Get_Active() || !isSelected) return;
    const double centre =
        Utils::Clamp(Master_Container->globalToLocal(position).x, Scroller_Min_X, Scroller_Max_X);
    Scroller_Image->x = centre - Scroller_Image->width() / 2;
    Scale_Value =
        (Scroller_Image->x - Scroller_Min_X) * 2 / (Scroller_Max_X - Scroller_Min_X) + 0.5;

    Bitmap& preview = *previews_.at(static_cast<int>(swatch));
    // Scaled before it is placed, because the placing needs the scaled size: 40 wide at scale 1.5
    // makes 60, which around a centre of 200 starts at 170.
    preview.setScale(Scale_Value);
    preview.moveTo({centre - preview.width() / 2, Scroller_Image->y - preview.height()});
    preview.visible = true;
}

void Coloring_Book_Tools_Scaler_Bar::Release_Bar() {
    isSelected = false;
    // Update_Bar shows one preview without hiding the others, so all of them are hidden here.
    for (const auto& preview : previews_) preview->visible = false;
}

}  // namespace qb::cpubook
