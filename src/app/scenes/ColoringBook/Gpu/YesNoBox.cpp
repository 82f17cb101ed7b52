/*
 * Builds a confirmation box that starts transparent and fades in and out over half a second.
 * Yes_No_Box_Active, not the alpha, decides whether the box answers presses.
 */
#include "app/scenes/ColoringBook/Gpu/YesNoBox.h"

#include "app/scenes/ColoringBook/Gpu/Controls.h"
#include "platform/display/Quad.h"

namespace qb::gpubook {

YesNoBox::YesNoBox(const AssetManager& assets, const Labels& labels) {
    addCentred(*this, assets.getTexture("CB_Yes_No"));
    yes_ = add<HotSpot>(Rect{-245, 50, 192, 64});
    no_ = add<HotSpot>(Rect{50, 50, 192, 64});
    // Set a little narrow, to keep clear of the open menu.
    labels.Add_Text_To_Holder("Are_You_Sure_BTN", *this, {0, -200})->scaleX = 0.92;
    labels.Add_Text_To_Holder("Yes_Button", *this, {-150, -80});
    labels.Add_Text_To_Holder("No_Button", *this, {150, -80});
    moveTo({683, 384});
    alpha = 0;
}

void YesNoBox::Show_Yes_No_Box_Button() {
    Yes_No_Box_Active = true;
    retween(this, 0.5, {.alpha = 1});
}

void YesNoBox::Hide_Yes_No_Box_Button() {
    // Cleared before the fade begins, so a second press on the vanishing box isn't taken as
    // another answer.
    Yes_No_Box_Active = false;
    retween(this, 0.5, {.alpha = 0});
}

// False can mean "No", a press beside both answers, or a closed box. After a call on an open box,
// active() tells the first two apart: a miss leaves it open.
bool YesNoBox::Click_Skip_Yes_No_Box_Button(Point onStage) {
    if (!Yes_No_Box_Active) return false;
    const bool yes = Check_Collision(onStage, yes_);
    if (yes || Check_Collision(onStage, no_)) {
        Hide_Yes_No_Box_Button();
        playClick();
    }
    return yes;
}

}  // namespace qb::gpubook
