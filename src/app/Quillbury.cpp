/*
 * Starts the app in a fixed order and then halts and resumes it with the window. The constructor
 * puts the globals at their defaults, lets the launch settings, the screen and the saved settings
 * override them, and only then builds the root and hands it the queue of global assets. From there
 * on the listeners are in charge: the GPU stage, the sound and the tweens go quiet together in the
 * background and come back together. Analytics starts last and may stay absent.
 */
#include "app/Quillbury.h"

#include <optional>
#include <utility>

#include "app/Pellmark.h"
#include "app/core/BuildSettings.h"
#include "app/core/DeviceInfo.h"
#include "platform/assets/AssetTree.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/display/GpuStage.h"
#include "platform/host/Application.h"
#include "platform/storage/Analytics.h"
#include "platform/storage/DeviceId.h"
#include "platform/text/Fonts.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr int kMipmapsBelowHeight = 384;

bool onAndroid() {
    return deviceInfo().platform == DeviceInfo::PLATFORM_ANDROID;
}

void checkScreen() {
    const Device& device = application().device;
    // Both reported sides must match in this orientation; 2048 by 1536 would leave the factor at
    // 1.
    if (device.reportedWidth() == 1536 && device.reportedHeight() == 2048) {
        Pellmark::SCALE_FACTOR = 2;
        Pellmark::STAGE_OFFSET = -171;
    }
    // Strictly below, so a screen 384 high gets no mipmaps.
    Pellmark::mipmapsEnabled = device.height < kMipmapsBelowHeight;
}

void registerFonts() {
    const std::filesystem::path folder = assetTree().root() / "fonts";
    fonts().registerFont(Quillbury::QUILLBURY, folder / "Quicksand-Bold.ttf");
    fonts().registerFont(Quillbury::TALLOW, folder / "Andika-Bold.ttf");
    // The same file as the line above under a second family name, so text that asks for either
    // gets the same font.
    fonts().registerFont("TallowFlaired", folder / "Andika-Bold.ttf");
}

void loadOrSeedSettings() {
    PersistentObject& saved = Quillbury::savedVariablesObject();
    const auto loadVolume = [&](const std::string& key, double& volume) {
        // A missing or negative value leaves the default from Pellmark::reset() in place: a stored
        // music volume of -1 becomes 0.3. The result is written back either way, so the save holds
        // the key from the first run on.
        if (const auto stored = saved.getNumber(key); stored && *stored >= 0) volume = *stored;
        saved.set(key, volume);
    };
    loadVolume("musicVolume", Pellmark::musicVolume);
    loadVolume("voiceVolume", Pellmark::voiceVolume);
    loadVolume("soundVolume", Pellmark::soundVolume);

    Pellmark::lastNameEntered = saved.getText("lastNameEntered").value_or("");
    saved.set("lastNameEntered", Pellmark::lastNameEntered);
    saved.flush();
}

Ref<AssetManager> queueGlobalAssets() {
    // Most of these pictures are seldom seen, so they wait as files until they are.
    auto assets = make<AssetManager>(
        AssetOptions{.mipmaps = Pellmark::mipmapsEnabled, .deferDecoding = true});
    for (const char* folder : {"audio/sfx", "textures/lobby", "textures/menu", "textures/promo",
                               "textures/global", "textures/HighScore", "textures/Help", "fonts"}) {
        // The folders are only queued here; Root::start() begins the load.
        assets->enqueue(folder);
    }
    return assets;
}

// Empty until startAnalytics() fills it, which it does not do on an unsupported device, so callers
// test it before use.
std::optional<Analytics>& analytics() {
    return perRun<std::optional<Analytics>>();
}

void startAnalytics() {
    if (!Analytics::isSupported()) return trace("Analytics is not supported on this device");
    const bool onIos = deviceInfo().platform == DeviceInfo::PLATFORM_IOS;
    analytics().emplace(Analytics::Options{
        .applicationKey = onIos ? "" : BuildSettings::kAnalyticsKey,
        .appVersion = Quillbury::getAppVersion(),
        .logging = true,
        .crashReporting = true,
    });
    analytics()->startSession();
    analytics()->setUserId(anonymousDeviceId(BuildSettings::kDeviceIdSalt));
}

void ExitApp() {
    application().keepAwake = false;
    application().exit();
}

}  // namespace

Quillbury::Quillbury(SceneTable scenes, Texture startupPicture, LaunchSettings settings) {
    Pellmark::reset();
    // Has to follow reset(), which sets the flag to true, and has to read the settings before the
    // next line moves them away.
    Pellmark::Tutorial_Completed = !settings.tutorialDue;
    perRun<LaunchSettings>() = std::move(settings);
    // Must run before listen() and startAnalytics(), which choose by the platform that this
    // stores.
    DeviceInfo::Init();

    checkScreen();
    registerFonts();
    application().executeInBackground = false;
    loadOrSeedSettings();
    // Replaces the provisional size from reset() with the real one. It is called by hand because
    // listen() adds the resize listener later, and on Android alone.
    StageResized();

    root_ = gpuStage().add<Root>(std::move(scenes));
    // queueGlobalAssets() reads mipmapsEnabled, so checkScreen() must have run by now.
    root_->start(std::move(startupPicture), queueGlobalAssets());
    gpuStage().start();

    listen();
    startAnalytics();
}

void Quillbury::listen() {
    application().addEventListener(Application::ACTIVATE, this, &Quillbury::WindowActivated);
    application().addEventListener(Application::DEACTIVATE, this, &Quillbury::WindowDeactivated);
    if (onAndroid()) {
        nativeStage().addEventListener(NativeStage::RESIZE, this, &Quillbury::StageResized);
    }
    if (onAndroid() || deviceInfo().platform == DeviceInfo::PLATFORM_DESKTOP) {
        application().addEventListener(Application::BACK_KEY, this, &Quillbury::HandleKeys);
    }
}

std::string Quillbury::getAppVersion() {
    return BuildSettings::kVersion;
}

PersistentObject& Quillbury::savedVariablesObject() {
    return PersistentObject::open("QuillburySave");
}

void Quillbury::startTimed(const std::string& eventName) {
    if (analytics()) analytics()->startTimedEvent(eventName);
}

void Quillbury::stopTimed(const std::string& eventName) {
    if (analytics()) analytics()->stopTimedEvent(eventName);
}

// The mirror image of WindowDeactivated(): whatever one of them halts, the other has to start
// again, or it stays halted after a return to the foreground.
void Quillbury::WindowActivated() {
    if (onAndroid()) application().keepAwake = true;
    gpuStage().start();
    sounds().muteAll(false);
    tweens().resumeAll();
}

void Quillbury::WindowDeactivated() {
    if (onAndroid()) application().keepAwake = false;
    gpuStage().stop();
    sounds().muteAll(true);
    tweens().pauseAll();
}

void Quillbury::StageResized() {
    const Rect viewport = Pellmark::fitTo(static_cast<int>(nativeStage().stageWidth),
                                          static_cast<int>(nativeStage().stageHeight));
    // The stage keeps its 1366 by 768 coordinates on every screen; only the viewport changes, so
    // scenes need no layout of their own for a resize.
    gpuStage().fit(Pellmark::STAGE_WIDTH, Pellmark::STAGE_HEIGHT, viewport);
}

void Quillbury::HandleKeys(Event& event) {
    // Keeps later listeners from handling the same key press while the app is leaving.
    event.stopImmediatePropagation();
    ExitApp();
}

}  // namespace qb
