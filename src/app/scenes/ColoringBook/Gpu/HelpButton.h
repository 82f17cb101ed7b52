#pragma once

#include "app/scenes/ColoringBook/Gpu/Labels.h"
#include "platform/assets/AssetManager.h"

namespace qb::gpubook {

/// Offers "Help me" for a while if the tutorial is due, and reads "Close help" while it runs.
class HelpButton : public Sprite {
public:
    HelpButton(const AssetManager& assets, const Labels& labels, bool offered);

    bool Click_Start_Tutorial_Button(Point onStage) { return takes(onStage, *helpMe_); }
    bool Click_Skip_Tutorial_Button(Point onStage) { return takes(onStage, *closeHelp_); }

    void offerToClose();
    void Show_Skip_Tutorial_Button();
    void Hide_Skip_Tutorial_Button();

private:
    bool takes(Point onStage, const Sprite& label);
    void Update_Tutorial_Fade();

    Ref<Sprite> closeHelp_;
    Ref<Sprite> helpMe_;
    int Tutorial_Fade_Timer = 10000;
};

}  // namespace qb::gpubook
