/*
 * Runs a guided lesson as a state machine with two inputs. Once startsAt() has hooked the frame
 * event, afterFrame() moves the guide, starts the narration and passes through the timed phases,
 * while afterPress() and afterRelease() leave the phases that wait for the child. Both sides
 * answer the next phase, and their callers store it in Tutorial_Phase. Answering the current phase
 * means staying in it. Both the farewell and skip() finish through end(), which unhooks the frame
 * event.
 */
#include "app/scenes/ColoringBook/Gpu/Tutorial.h"

#include <array>
#include <string>

#include "app/Pellmark.h"
#include "app/scenes/ColoringBook/Gpu/Controls.h"

namespace qb::gpubook {

namespace {

/// The recordings of steps 1 to 13.
constexpr auto kNarration = std::to_array<const char*>(
    {"01_Welcome", "02_Paint_Here", "03_Choose_Bucket", "04_Choose_Color", "05_Try_It", "07_Undo",
     "08_New_Page", "09_Try_This_Tool", "10_Different_Brushes", "11_Pick_Color",
     "09_Use_Your_Finger", "12_More_Colors", "13_Ready"});

constexpr Point kOffStage{-600, 450};
constexpr Point kLeftEnd{450, 450};
constexpr Point kRightEnd{1050, 450};
constexpr Point kOverPaintButton{230, 450};
constexpr Point kOverCrayon{600, 450};
constexpr Point kOutOfTheWay{200, 400};
// Lies between the two ends of the pacing walk, so comparing the guide's x with it tells which end
// it has reached: 450 is below 500 and sends it right, 1050 sends it left.
constexpr double kTurnsRightBefore = 500;

constexpr int kFramesBeforeEntrance = 50;
constexpr int kFramesOfFreeDrawing = 300;

std::string stepName(int step) {
    return "Tutorial_Step_" + std::to_string(step);
}

void Play_Tutorial_Audio_Step(int step) {
    play(stepName(step));
}

// Lets a phase wait for the narration itself, so the lesson doesn't depend on how long a recording
// is.
bool isSaying(int step) {
    return sounds().soundIsPlaying(stepName(step));
}

void hush(int step) {
    sounds().stopSound(stepName(step));
}

}  // namespace

Tutorial::Tutorial(Sprite& sceneRoot, const AssetManager& assets, const Labels& labels, Hud& hud,
                   ToolWindow& tools, PaintEngine& paint)
    : hud_(hud),
      tools_(tools),
      paint_(paint),
      guide_(sceneRoot.add<Pimlo>(assets)),
      help_(sceneRoot.add<HelpButton>(assets, labels, !Pellmark::Tutorial_Completed)) {
    // A step is a place in the list, counted from 1, and not the number in the recording's name:
    // "08_New_Page" is step 7. Inserting a recording shifts the later steps, and with them the
    // numbers used in afterFrame() and afterPress().
    for (int step = 1; const char* recording : kNarration) {
        sounds().addSound(stepName(step++), assets.getSound(recording));
    }
}

bool Tutorial::startsAt(Point onStage) {
    if (!help_->Click_Start_Tutorial_Button(onStage)) return false;
    // The lesson later waits for a press on the bucket, so the tools have to be on show.
    tools_.showTools();
    hud_.Top_Hud_Check();
    help_->offerToClose();
    running_ = true;
    // From here on afterFrame() is run by the frame event, until end() removes the listener.
    guide_->addEventListener(EnterFrameEvent::ENTER_FRAME, this, &Tutorial::Update_Tutorial);
    return true;
}

void Tutorial::Update_Tutorial() {
    Tutorial_Phase = afterFrame();
}

// Called once a frame. A case that breaks keeps its phase and is run again on the next frame; a
// case that returns another phase has done its one-time work, such as starting a hop or a
// recording. Starting those in a phase that repeats would restart them on every frame.
Tutorial::Phase Tutorial::afterFrame() {
    using enum Phase;
    switch (Tutorial_Phase) {
        case Phase_0:
            help_->Show_Skip_Tutorial_Button();
            framesLeft_ = kFramesBeforeEntrance;
            return Init_Pimlo;
        case Init_Pimlo:
            // The count drops before the test, so from 50 the first 49 frames only wait and the
            // guide enters on the 50th.
            if (--framesLeft_ > 0) break;
            hopRight(kOffStage, kLeftEnd);
            guide_->Show_Pickle_Pimlo();
            Play_Tutorial_Audio_Step(1);
            return Phase_1;
        case Phase_1:
            if (!animate()) break;
            wiggle();
            return Phase_2;
        // Keeps the wiggle moving while the welcome is spoken. Phase_3 then lets the movement
        // finish before the next hop starts.
        case Phase_2: animate(); return isSaying(1) ? Phase_2 : Phase_3;
        case Phase_3:
            if (!animate()) break;
            hopRight(kLeftEnd, kRightEnd);
            Play_Tutorial_Audio_Step(2);
            return Phase_4;
        // Both the hop and the narration have to be over, whichever takes longer.
        case Phase_4: return animate() && !isSaying(2) ? Phase_5 : Phase_4;
        case Phase_5: Play_Tutorial_Audio_Step(3); return Phase_6;
        case Phase_6: wiggle(); return Phase_7;
        case Phase_7:
        case Phase_16:
        case Phase_19:
            // Repeats the wiggle for as long as the child takes. Nothing here moves the lesson on;
            // afterPress() does that.
            if (animate()) wiggle();
            break;
        case Phase_8:
            hopLeft(kRightEnd, kLeftEnd);
            Play_Tutorial_Audio_Step(4);
            return Phase_10;
        case Phase_10:
        case Phase_21:
            if (!animate()) break;
            // Paces between the two ends, to and fro, until a colour is chosen.
            if (guide_->x < kTurnsRightBefore) {
                hopRight(kLeftEnd, kRightEnd);
            } else {
                hopLeft(kRightEnd, kLeftEnd);
            }
            break;
        case Phase_11: Play_Tutorial_Audio_Step(5); return Phase_12;
        case Phase_12: animate(); break;
        case Phase_13: return Phase_14;
        case Phase_14:
            // No start point is given, because the press that ended the pacing can come in the
            // middle of a hop, when the guide is at neither end.
            hopLeft({}, kOverPaintButton);
            Play_Tutorial_Audio_Step(9);
            return Phase_15;
        case Phase_15: return animate() ? Phase_16 : Phase_15;
        case Phase_17:
            hopRight({}, kOverCrayon);
            Play_Tutorial_Audio_Step(8);
            return Phase_18;
        case Phase_18:
            if (!animate()) break;
            wiggle();
            return Phase_19;
        case Phase_20:
            hopRight({}, kRightEnd);
            Play_Tutorial_Audio_Step(10);
            return Phase_21;
        case Phase_22:
            hopLeft({}, kOutOfTheWay);
            Play_Tutorial_Audio_Step(11);
            framesLeft_ = kFramesOfFreeDrawing;
            return Phase_24;
        case Phase_24:
            animate();
            // Counts on during a stroke as well, and stops at 0. Reaching 0 doesn't end the phase
            // by itself: afterRelease() looks at the count, so a stroke isn't cut off.
            if (framesLeft_ > 0) --framesLeft_;
            break;
        case Phase_25: help_->Hide_Skip_Tutorial_Button(); return Phase_30;
        case Phase_30:
            guide_->alpha = 1;
            Play_Tutorial_Audio_Step(13);
            return Phase_31;
        case Phase_31:
            if (!animate()) break;
            // Set as soon as the last hop is over, so leaving during the farewell still counts as
            // having completed the tutorial.
            Pellmark::Tutorial_Completed = true;
            wiggle();
            // While the farewell is still being spoken the phase repeats, and each finished wiggle
            // is followed by another.
            if (isSaying(13)) break;
            end();
            // Update_Tutorial() stores this answer after end() has run, so it must be the phase
            // that end() has set.
            return Phase_END;
        case Phase_END: break;
    }
    return Tutorial_Phase;
}

void Tutorial::Click_Tutorial(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // Tested before the lesson sees the press, so that skipping works in whichever phase is
        // waiting.
        if (help_->Click_Skip_Tutorial_Button(touch.position)) return skip();
        Tutorial_Phase = afterPress(touch.position);
    } else if (painting_ && touch.phase == TouchPhase::Ended) {
        Tutorial_Phase = afterRelease();
    } else if (painting_ && touch.phase == TouchPhase::Moved && Tutorial_Phase == Phase::Phase_24) {
        // Movement counts in free drawing alone. During the fill of Phase_12 a moving finger is
        // ignored, and the lesson waits for the release.
        paint_.strokeTo(touch.position);
    }
}

// Accepts the one press that the current phase asks for; other presses leave the phase as it is.
// An accepted press silences the narration that asked for it, so it doesn't talk over the next
// one.
Tutorial::Phase Tutorial::afterPress(Point onStage) {
    using enum Phase;
    switch (Tutorial_Phase) {
        case Phase_7:
            if (tools_.toolAt(onStage) != Tool::Bucket) break;
            hush(3);
            tools_.chooseTool(Tool::Bucket);
            return Phase_8;
        case Phase_10:
            if (!tools_.Click_Scroll_HUD_Selections(onStage)) break;
            hush(4);
            wiggle();
            return Phase_11;
        case Phase_12:
            // The phase stays the same until the finger lifts. painting_ remembers that the press
            // really began a fill, and without it a release changes nothing.
            painting_ = paint_.begin(onStage);
            if (!painting_) break;
            hush(5);
            paint_.Full_Swatch();
            break;
        case Phase_15:
        // Phase_15 is taken too, so a child who presses before the guide has arrived isn't
        // ignored. Phase_18 does the same for the crayon.
        case Phase_16:
            if (hud_.actionAt(onStage) != Hud::Action::Paint) break;
            hush(9);
            tools_.showTools();
            return Phase_17;
        case Phase_18:
        case Phase_19:
            if (tools_.toolAt(onStage) != Tool::Crayon) break;
            hush(8);
            tools_.chooseTool(Tool::Crayon);
            return Phase_20;
        case Phase_21:
            if (!tools_.Click_Scroll_HUD_Selections(onStage)) break;
            hush(10);
            wiggle();
            return Phase_22;
        case Phase_24:
            painting_ = paint_.begin(onStage);
            // Undone by Base_Hud_Check() when the stroke is released.
            if (painting_) hud_.makeWay();
            break;
        default: break;
    }
    return Tutorial_Phase;
}

Tutorial::Phase Tutorial::afterRelease() {
    painting_ = false;
    paint_.finish();
    // painting_ is set in Phase_12 and Phase_24 alone, so what follows this line belongs to free
    // drawing.
    if (Tutorial_Phase == Phase::Phase_12) return Phase::Phase_13;
    hud_.Base_Hud_Check();
    // The first release after the 300 frames have run out leads to the farewell; an earlier one
    // allows another stroke.
    return framesLeft_ == 0 ? Phase::Phase_25 : Phase::Phase_24;
}

void Tutorial::hopLeft(std::optional<Point> from, Point to) {
    guide_->Pimlo_Go_Hop(Pimlo::Animation::Hop_Left, from, to);
}

void Tutorial::hopRight(std::optional<Point> from, Point to) {
    guide_->Pimlo_Go_Hop(Pimlo::Animation::Hop_Right, from, to);
}

// Also marks the tutorial as completed. It stops the sounds wholesale, as it can be called during
// any step's narration.
void Tutorial::skip() {
    Pellmark::Tutorial_Completed = true;
    sounds().stopAllSounds();
    help_->Hide_Skip_Tutorial_Button();
    tools_.showTools();
    end();
}

void Tutorial::end() {
    guide_->Hide_Pickle_Pimlo();
    guide_->removeEventListeners(EnterFrameEvent::ENTER_FRAME, this);
    Tutorial_Phase = Phase::Phase_END;
    running_ = false;
}

}  // namespace qb::gpubook
