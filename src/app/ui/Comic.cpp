/*
 * Shows a full-page picture with a voice-over while other loading goes on, then lets the player
 * move on. The constructor only queues the two files; `build` creates the children once they have
 * loaded, so the button and its glow are null until then. `showSkip` may be called on either side
 * of that moment. Play fades the voice and reports by event.
 */
#include "app/ui/Comic.h"

#include "app/Pellmark.h"
#include "app/Root.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/Button.h"
#include "platform/host/Application.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr Point kPlayAt{1000, 660};

}  // namespace

Comic::Comic(std::string imgName, std::string soundName, bool showskip, bool ending)
    : imgName_(std::move(imgName)),
      soundName_(std::move(soundName)),
      showskip_(showskip),
      ending_(ending) {
    application().keepAwake = true;
    // The bare names passed in also serve as the keys by which `build` looks the files up.
    comicAssets_.enqueue("textures/LoadScreens/" + imgName_ + ".jpg");
    comicAssets_.enqueue("audio/ComicIntros/" + soundName_ + ".mp3");
    comicAssets_.loadQueue(this, &Comic::build);
}

void Comic::build() {
    sounds().addSound(soundName_, comicAssets_.getSound(soundName_));
    sounds().playSound(soundName_, Pellmark::voiceVolume);

    add<Image>(comicAssets_.getTexture(imgName_));
    const Texture down = Root::assets().getTexture("Play_Down");
    skip_ = place<Button>(kPlayAt, Root::assets().getTexture("Play"), down);
    skip_->setShown(false);
    skip_->addEventListener(Button::TRIGGERED, this, &Comic::play);
    skipGlow_ = place<Image>(kPlayAt, down);
    skipGlow_->touchable = false;
    skipGlow_->alpha = 0;

    if (showskip_) showSkip();
    if (!ending_) bubble(Root::SCENE_LOADED);
}

void Comic::showSkip() {
    showskip_ = true;
    // Before loading ends there is no button yet; the flag set above makes `build` call this
    // again.
    if (!skip_) return;
    skip_->setShown(true);
    tweens().to(skipGlow_, 0.5, {.alpha = 1}).delay(1).yoyo(100);
}

void Comic::play() {
    application().keepAwake = false;
    sounds().tweenVolume(soundName_, 0, 0.1);
    // Sent before `destroy`, since a detached comic has no parent for the event to bubble to.
    bubble(ending_ ? RESTART : HIDE_COMIC);
    if (!ending_) destroy();
}

void Comic::destroy() {
    // The glow is null if the comic goes before it was built.
    if (skipGlow_) tweens().killTweensOf(skipGlow_);
    comicAssets_.dispose();
    removeChildren(true);
    removeFromParent(true);
}

}  // namespace qb
