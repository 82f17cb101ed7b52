#pragma once

#include "app/scenes/ColoringBook/Gpu/HelpButton.h"
#include "app/scenes/ColoringBook/Gpu/Hud.h"
#include "app/scenes/ColoringBook/Gpu/PaintEngine.h"
#include "app/scenes/ColoringBook/Gpu/Pimlo.h"
#include "app/scenes/ColoringBook/Gpu/ToolWindow.h"
#include "platform/display/Touch.h"

namespace qb::gpubook {

/// The narrated walk through the bucket, the colours and the crayon. While it runs it has all
/// touches, and only the one that it is asking for does anything. Its times are counted in frames.
class Tutorial : public Owner {
public:
    Tutorial(Sprite& sceneRoot, const AssetManager& assets, const Labels& labels, Hud& hud,
             ToolWindow& tools, PaintEngine& paint);

    /// Starts it if the touch-down is on "Help me".
    bool startsAt(Point onStage);
    bool running() const { return running_; }

    void Click_Tutorial(const Touch& touch);

private:
    enum class Phase {
        Phase_0,
        Init_Pimlo,  // the welcome
        Phase_1,
        Phase_2,
        Phase_3,  // the page
        Phase_4,
        Phase_5,  // the bucket
        Phase_6,
        Phase_7,
        Phase_8,  // its colour
        Phase_10,
        Phase_11,  // a fill
        Phase_12,
        Phase_13,
        Phase_14,  // the Paint button
        Phase_15,
        Phase_16,
        Phase_17,  // the crayon
        Phase_18,
        Phase_19,
        Phase_20,  // its colour
        Phase_21,
        Phase_22,  // free drawing
        Phase_24,
        Phase_25,  // the farewell
        Phase_30,
        Phase_31,
        Phase_END,
    };

    void Update_Tutorial();

    // Each answers the phase that follows.
    Phase afterFrame();
    Phase afterPress(Point onStage);
    Phase afterRelease();

    bool animate() { return guide_->Update_Pimlo_Animation(); }
    void wiggle() { guide_->Pimlo_Go_Hop(Pimlo::Animation::Wiggle); }
    void hopLeft(std::optional<Point> from, Point to);
    void hopRight(std::optional<Point> from, Point to);
    void skip();
    void end();

    Hud& hud_;
    ToolWindow& tools_;
    PaintEngine& paint_;
    Ref<Pimlo> guide_;
    Ref<HelpButton> help_;

    Phase Tutorial_Phase = Phase::Phase_0;
    int framesLeft_ = 0;
    bool running_ = false;
    bool painting_ = false;
};

}  // namespace qb::gpubook
