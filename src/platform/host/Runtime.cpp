/*
 * Owns the app's facilities, steps them one logic frame at a time and lists what the screen shows.
 * A host calls step() with input in between, then compose(), and draws drawList() before the next
 * step. Two lists take turns as the current and the previous picture, which is how compose()
 * notices that nothing has changed. The window is only borrowed and must outlive the runtime.
 */
#include "platform/host/Runtime.h"

#include "platform/assets/AssetTree.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/FrameClock.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/base/Workers.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/Application.h"
#include "platform/host/Window.h"
#include "platform/net/Http.h"
#include "platform/storage/PhotoLibrary.h"
#include "platform/storage/Storage.h"
#include "platform/text/Fonts.h"
#include "platform/text/Keyboard.h"
#include "platform/tween/TweenEngine.h"

namespace qb {

// Each may rely on those above it.
struct Runtime::Facilities : Owner {
    explicit Facilities(const RuntimeOptions& options)
        : random(options.seed),
          assets(options.assets),
          storage(options.storage),
          photos(options.photos),
          application(options.device),
          native(options.device.width, options.device.height) {
        // Lets the keyboard learn of each press. Members are built in the order declared, so both
        // already exist here.
        touches.pressed.add(this, [this](DisplayObject* hit) { keyboard.pressed(hit); });
    }

    FrameClock clock;
    RandomSource random;
    Workers workers;
    AssetTree assets;
    Storage storage;
    PhotoLibrary photos;
    Http http;
    Mixer mixer;
    SoundManager sounds;
    Renderer renderer;
    Fonts fonts;
    Keyboard keyboard;
    TweenEngine tweens;
    Application application;
    NativeStage native;
    GpuStage gpu{native};
    TouchRouter touches{native, gpu};
    PerRunStore perRun;
};

Runtime::Runtime(const RuntimeOptions& options, Window& window)
    : window_(window),
      facilities_(std::make_unique<Facilities>(options)),
      videoPlane_(options.device.hasVideoPlane ? make<Sprite>() : nullptr) {}

// The facilities themselves go only after this body, and after both draw lists, which are declared
// later and so destroyed earlier.
Runtime::~Runtime() {
    // The app goes while all facilities are still there for its destructors.
    facilities_->gpu.removeChildren(true);
    facilities_->gpu.overlay().removeChildren(true);
    facilities_->native.removeChildren(true);
    if (videoPlane_) videoPlane_->removeChildren(true);
    facilities_->gpu.clock().purge();
    facilities_->tweens.clear();
    facilities_->perRun.clear();
}

TouchRouter& Runtime::touches() {
    return facilities_->touches;
}

void Runtime::step() {
    Facilities& all = *facilities_;
    // The list's pictures are let go before app code runs, so it must not be drawn from here on.
    shown_->releasePictures();
    // The clock moves first, so completions, tweens and both stages all run in the new frame.
    all.clock.advance();
    all.http.poll();
    all.workers.deliver();
    all.tweens.advanceTime(kFrameSeconds);
    all.gpu.advance();
    // In the background only the native stage can be held back; everything above runs on.
    if (all.application.active() || all.application.executeInBackground) all.native.enterFrame();
}

void Runtime::fingerDown(int id, Point position) {
    if (application().active()) touches().down(id, position);
}

void Runtime::setActive(bool active) {
    if (active == application().active()) return;
    // Touches end while the app still counts as active. The flag changes before the event, so
    // listeners already see the new state.
    if (!active) cancelTouches();
    application().active_ = active;
    application().dispatch(active ? Application::ACTIVATE : Application::DEACTIVATE);
}

void Runtime::resizeScreen(int width, int height) {
    // Both sizes are set before the event, so listeners never see a mix of old and new.
    nativeStage().stageWidth = width;
    nativeStage().stageHeight = height;
    nativeStage().dispatch(NativeStage::RESIZE);
}

void Runtime::loseContext() {
    // Must come before renewContext(): the renderer deletes its objects, and that has to happen in
    // the context that owns them.
    renderer().dropContext();
    window_.renewContext();
    // The next compose() then compares with an empty list, not with a picture the new context has
    // never drawn.
    shown_->reset(0, 0);
    gpuStage().dispatch(GpuStage::CONTEXT_CREATED);
}

bool Runtime::compose() {
    shown_->releasePictures();
    // The current list becomes the one to compare with, and the older one is reused for the new
    // picture.
    std::swap(shown_, before_);
    shown_->reset(static_cast<int>(nativeStage().stageWidth),
                  static_cast<int>(nativeStage().stageHeight));
    // Added from back to front. The GPU stage brings its own transform to the screen; the other
    // two are already in device pixels.
    if (videoPlane_) shown_->add(*videoPlane_, {});
    if (gpuStage().layerVisible) shown_->add(gpuStage(), gpuStage().toScreen());
    shown_->add(nativeStage(), {});
    return !shown_->looksLike(*before_);
}

}  // namespace qb
