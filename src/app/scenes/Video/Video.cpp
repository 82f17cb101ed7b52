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
    addPicture("BG.png", {});
    addPicture("Back_1.png", kBack);
    playButton_ = addPicture("Play.png", kPlay);
    addPicture("PAUSE.png", kPause);
    backPressed_ = addPicture("Back_2.png", kBack, false);
    pausePressed_ = addPicture("PAUSE_Over.png", kPause, false);
    playPressed_ = addPicture("Play_Over.png", kPlay, false);
    queue_.load({this, &Video::build});
}

Ref<Bitmap> Video::addPicture(const std::string& file, Point where, bool visible) {
    auto holder = pictures_->place<Bitmap>(where);
    holder->visible = visible;
    queue_.addImage(fromAssets("textures/Video/" + file), {holder.get(), &Bitmap::setBitmapData});
    return holder;
}

void Video::build() {
    addHitArea(kPlay, playPressed_)->addEventListener(TouchEvent::BEGAN, this, [this] {
        play();
        playEffect("click");
    });
    const auto back = addHitArea(kBack, backPressed_);
    back->addEventListener(TouchEvent::BEGAN, this, [] { playEffect("backwardButton"); });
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
