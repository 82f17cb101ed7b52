/*
 * Shows one button with two labels, of which at most one is visible. If offered, it counts down by
 * frames and then fades; offerToClose stops that and switches the label, after which showing and
 * hiding only change the opacity.
 */
#include "app/scenes/ColoringBook/Gpu/HelpButton.h"

#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

constexpr double kCentreX = 683;
constexpr Point kLabelOffset{0, -50};
constexpr int kFadeTimerStep = 15;

}  // namespace

HelpButton::HelpButton(const AssetManager& assets, const Labels& labels, bool offered) {
    addCentred(*this, assets.getTexture("CB_Skip"));
    closeHelp_ = labels.Add_Text_To_Holder("Skip_Tutorial_Button", *this, kLabelOffset);
    helpMe_ = labels.Add_Text_To_Holder("Start_Tutorial_Button", *this, kLabelOffset);
    moveTo({kCentreX, height() / 2});

    closeHelp_->visible = false;
    helpMe_->visible = offered;
    alpha = offered ? 1 : 0;
    if (offered) {
        addEventListener(EnterFrameEvent::ENTER_FRAME, this, &HelpButton::Update_Tutorial_Fade);
    }
}

void HelpButton::offerToClose() {
    // Left running, the countdown would later fade out the close button.
    removeEventListeners(EnterFrameEvent::ENTER_FRAME, this);
    tweens().killTweensOf(this);
    alpha = 1;
    closeHelp_->visible = true;
    helpMe_->visible = false;
}

void HelpButton::Show_Skip_Tutorial_Button() {
    retween(this, 0.5, {.alpha = 1});
    bringToFront();
}

void HelpButton::Hide_Skip_Tutorial_Button() {
    retween(this, 0.5, {.alpha = 0});
}

// A button that is fading or gone takes no press, since only full opacity counts.
bool HelpButton::takes(Point onStage, const Sprite& label) {
    return alpha == 1 && label.visible && Check_Collision(onStage, this);
}

void HelpButton::Update_Tutorial_Fade() {
    // From 10000 in steps of 15, the fade starts on the 667th frame, when the timer reaches -5.
    Tutorial_Fade_Timer -= kFadeTimerStep;
    if (Tutorial_Fade_Timer > 0) return;
    removeEventListeners(EnterFrameEvent::ENTER_FRAME, this);
    retween(this, 1, {.alpha = 0});
}

}  // namespace qb::gpubook
