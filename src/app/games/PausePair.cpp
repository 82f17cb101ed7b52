/*
 * Switches a game between running and paused each time the button pair is touched. The visibility
 * of the upper button is the whole of the paused state: pauseFunction flips it first, and the
 * sign, the music and the tweens then follow what paused() reads from it. A listener on the
 * application keeps the freeze in force when the app comes back.
 */
#include "app/games/PausePair.h"

#include "app/Pellmark.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/host/Application.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr Rect kField{0, 0, Pellmark::STAGE_WIDTH, Pellmark::STAGE_HEIGHT};
constexpr Point kButtonsAt{1075, 10};

}  // namespace

PausePair::PausePair(const GameRules& rules, const AssetManager& assets)
    : music_(rules.music), cover_(add<Sprite>()) {
    cover_->visible = false;
    // Without this hot spot, touches still reach the field while paused, so such a game must ask
    // paused() itself.
    if (rules.pausing == Pausing::Blocking) cover_->add<HotSpot>(kField);
    cover_->place<Image>(kField.centre(), assets.getTexture("paused"))->centrePivot();

    const auto buttons = place<Sprite>(kButtonsAt);
    buttons->add<Image>(assets.getTexture("Pause"));
    pauseButton_ = buttons->add<Image>(assets.getTexture("Pause_Button"));
    buttons->addEventListener(TouchEvent::BEGAN, this, &PausePair::pauseFunction);

    // The app resumes all tweens when it comes back, before it tells anyone else.
    application().addEventListener(Application::ACTIVATE, this, &PausePair::onAppActivate);
}

void PausePair::dispose() {
    // The listener points at this sprite, so it must go before the sprite does.
    application().removeEventListener(Application::ACTIVATE, this, &PausePair::onAppActivate);
    Sprite::dispose();
}

void PausePair::pauseFunction() {
    if (!enabled) return;
    pauseButton_->visible = !pauseButton_->visible;
    cover_->visible = paused();
    if (paused()) {
        sounds().stopSound(music_.name);
        tweens().pauseAll();
    } else {
        music_.play();
        tweens().resumeAll();
    }
}

void PausePair::onAppActivate() {
    if (paused()) tweens().pauseAll();
}

}  // namespace qb
