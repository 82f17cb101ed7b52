/*
 * Maps three volumes to knob positions and back. The constructor places each knob from its current
 * volume; a drag moves the knob, and lifting the finger writes the new volume straight into
 * Pellmark. OK only makes the values permanent, so a change is in force before it is stored.
 */
#include "app/ui/Settings.h"

#include <algorithm>

#include "app/Pellmark.h"
#include "app/Quillbury.h"
#include "platform/display/Touch.h"

namespace qb {
namespace {

// The travel of a knob's left edge.
constexpr double startX = 160;
constexpr double endX = 550;
constexpr double barWidth = endX - startX;

constexpr double kFirstKnobY = 130;
constexpr double kKnobGap = 40;
constexpr double kOkAboveBottom = 50;

}  // namespace

Settings::Settings() {
    add<Image>(Root::assets().getTexture("Quillbury_Audio"));

    // Stacks the knobs by their real height: a first knob 60 high at 130 puts the second at 230.
    const auto below = [](const Image& knob) { return knob.y + knob.height() + kKnobGap; };
    const auto musicSlider = addKnob("music", kFirstKnobY, Pellmark::musicVolume);
    const auto soundSlider = addKnob("sound", below(*musicSlider), Pellmark::soundVolume);
    addKnob("voice", below(*soundSlider), Pellmark::voiceVolume);

    // Measured before OK is added, so that the button does not affect the bounds that place it.
    const Rect panel = localBounds();
    const auto ok_BTN = add<Image>(Root::assets().getTexture("Dialog_Button_Normal_s"));
    ok_BTN->moveTo({(panel.width - ok_BTN->width()) / 2, panel.height - kOkAboveBottom});
    ok_BTN->addEventListener(TouchEvent::BEGAN, this, &Settings::save);
}

Ref<Image> Settings::addKnob(const char* name, double top, double& volume) {
    // A stored volume may be above 1; its knob must still be within reach.
    const double left = startX + barWidth * std::min(volume, 1.0);
    auto knob = place<Image>({left, top}, Root::assets().getTexture("Options_Slider"));
    knob->name = name;
    double& knobX = knob->x;

    knob->addEventListener(TouchEvent::BEGAN, this, [this] { dragging = true; });
    knob->addEventListener(TouchEvent::MOVED, this, [this, &knobX](TouchEvent& event) {
        // The view's own x is taken off to get from the touch position to the coordinates of the
        // knob, whose left edge follows the finger.
        if (dragging) knobX = std::clamp(event.touch->position.x - x, startX, endX);
    });
    knob->addEventListener(TouchEvent::ENDED, this, [this, &knobX, &volume] {
        dragging = false;
        volume = (knobX - startX) / barWidth;
    });
    return knob;
}

void Settings::save() {
    PersistentObject& saved = Quillbury::savedVariablesObject();
    saved.set("musicVolume", Pellmark::musicVolume);
    saved.set("voiceVolume", Pellmark::voiceVolume);
    saved.set("soundVolume", Pellmark::soundVolume);
    // Flushed before the event, so that listeners find the volumes already stored.
    saved.flush();
    bubble(HIDE_SETTINGS);
}

}  // namespace qb
