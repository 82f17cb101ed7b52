/*
 * Runs a scene that plays one bundled video behind button pictures. The constructor places empty
 * picture holders and queues their images; once the queue has finished, build adds the touch
 * areas, hides the GPU layer, creates the player and schedules play. Touches then drive play,
 * togglePause and leave, which work on player_ and so depend on build having run. Disposal ends in
 * release, which undoes what the constructor and build changed outside the scene.
 */
#include "app/scenes/Video/Video.h"

#include "app/Pellmark.h"
#include "app/Quillbury.h"
#include "app/Root.h"
#include "platform/audio/SoundManager.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/host/Application.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr const char* kVideoFile = "videos/Video_01_android.mp4";
constexpr const char* kTimedEvent = "video_scene";
constexpr double kStartDelay = 1;

constexpr Point kBack{280, 672};
constexpr Point kPlay{550, 672};
constexpr Point kPause{680, 672};
constexpr Point kPauseHitArea{650, 672};

void playEffect(const char* name) {
    sounds().playSound(name, Pellmark::soundVolume);
}

}  // namespace

Video::Video() : pictures_(gpuStage().overlay().add<Sprite>()) {
    addEventListener(Root::DISPOSE, this, &Video::release);
    application().keepAwake = true;

    // They would keep touches from the hit areas beneath.
    pictures_->touchable = false;
    // The holders are placed before any image arrives, so their stacking follows this order and
    // not the order of loading. The pressed looks come last, to lie over the normal buttons.
    const auto background = addHolder({});
    const auto backButton = addHolder(kBack);
    playButton_ = addHolder(kPlay);
    const auto pauseButton = addHolder(kPause);
    backPressed_ = addHolder(kBack, false);
    playPressed_ = addHolder(kPlay, false);
    pausePressed_ = addHolder(kPause, false);

    loadPicture("BG.png", background);
    loadPicture("Back_1.png", backButton);
    loadPicture("Play.png", playButton_);
    loadPicture("PAUSE.png", pauseButton);
    loadPicture("Back_2.png", backPressed_);
    loadPicture("PAUSE_Over.png", pausePressed_);
    loadPicture("Play_Over.png", playPressed_);
    // build has to wait for the images, because addHitArea takes its size from the loaded play
    // picture.
    queue_.load({this, &Video::build});
}

Ref<Bitmap> Video::addHolder(Point where, bool visible) {
    auto holder = pictures_->place<Bitmap>(where);
    holder->visible = visible;
    return holder;
}

void Video::loadPicture(const std::string& file, const Ref<Bitmap>& holder) {
    queue_.addImage(fromAssets("textures/Video/" + file), {holder.get(), &Bitmap::setBitmapData});
}

void Video::build() {
    addHitArea(kPlay, playPressed_)->addEventListener(TouchEvent::BEGAN, this, [this] {
        play();
        playEffect("click");
    });
    const auto back = addHitArea(kBack, backPressed_);
    back->addEventListener(TouchEvent::BEGAN, this, [] { playEffect("backwardButton"); });
    // A touch that the system cancels also ends, but it must not leave the scene.
    back->addEventListener(TouchEvent::ENDED, this, [this](TouchEvent& event) {
        if (!event.touch->cancelled) leave();
    });
    addHitArea(kPauseHitArea, pausePressed_)->addEventListener(TouchEvent::BEGAN, this, [this] {
        togglePause();
        playEffect("click");
    });

    gpuStage().layerVisible = false;
    player_.emplace();
    bubble(Root::SCENE_LOADED);
    tweens().delayedCall(kStartDelay, this, &Video::play);
    // Loading may end in the background; the start must then wait with everything else.
    if (!application().active()) tweens().pauseAll();
    application().addEventListener(Application::ACTIVATE, this, [] {
        if (!gpuStage().layerVisible) gpuStage().start();
    });
    Quillbury::startTimed(kTimedEvent);
}

// All areas get the size of the play picture, whichever button they serve. The pressed look shows
// from the first touch event until the phase is Ended.
Ref<DisplayObject> Video::addHitArea(Point where, const Ref<Bitmap>& pressedLook) {
    auto area = add<HotSpot>(Rect{where.x, where.y, playButton_->width(), playButton_->height()});
    area->addEventListener(TouchEvent::TOUCH, this, [pressedLook](TouchEvent& event) {
        pressedLook->visible = event.touch->phase != TouchPhase::Ended;
    });
    return area;
}

void Video::play() {
    player_->playVideo(kVideoFile);
    playing_ = true;
}

// The flag flips first and then selects the call: if it was true, it becomes false and the video
// pauses.
void Video::togglePause() {
    playing_ = !playing_;
    if (playing_) {
        player_->resumeVideo();
    } else {
        player_->pauseVideo();
    }
}

void Video::leave() {
    bubble(Root::LOAD_STATIC_MENU);
    Quillbury::stopTimed(kTimedEvent);
}

// This can come before loading or the start delay is over, so both are cancelled first; otherwise
// build or play could still run. The pictures hang on the overlay, not on this sprite, so
// removeChildren would not reach them.
void Video::release() {
    tweens().killDelayedCallsTo(this, &Video::play);
    queue_.cancel();
    pictures_->removeFromParent(true);
    player_.reset();
    gpuStage().layerVisible = true;
    application().keepAwake = false;
    removeChildren(true);
}

}  // namespace qb
