/*
 * Takes the app from the startup picture to the menu, and then turns the events of scenes into
 * switches. Control passes along a chain of callbacks: the end of the asset load starts the music
 * and, shortly after, the splash, whose timeline ends in loadMenu(). The switcher is created
 * there, before the listeners that use it are added, so a load event never meets a null switcher.
 */
#include "app/Root.h"

#include <array>
#include <utility>

#include "app/core/DeviceInfo.h"
#include "app/core/MenuMusic.h"
#include "platform/base/PerRun.h"
#include "platform/display/GpuStage.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr const char* kSplash = "zumbrel_splash";
constexpr double kSpeedUpPerTap = 0.5;

// Indexed by the data of LOAD_ROOM, so the order matters to the senders: 2 opens SquirrelBounce.
constexpr std::array kRooms{SceneId::WhackARat, SceneId::AcornScramble, SceneId::SquirrelBounce,
                            SceneId::SceneNutBoard};

struct GlobalAssets {
    Ref<AssetManager> manager;
};

template <class T>
void discard(Ref<T>& object) {
    // Clears the member before the object is taken down, so nothing finds a half-removed object
    // through it. The reference must not be null.
    std::exchange(object, nullptr)->removeFromParent(true);
}

}  // namespace

Root::Root(SceneTable scenes) : scenes_(std::move(scenes)) {}

AssetManager& Root::assets() {
    // Usable only once start() has stored the manager.
    return *perRun<GlobalAssets>().manager;
}

void Root::start(Texture background, Ref<AssetManager> globalAssets) {
    perRun<GlobalAssets>().manager = std::move(globalAssets);
    startupImage_ = add<Image>(std::move(background));
    assets().loadQueue(this, &Root::assetsLoaded);
}

void Root::assetsLoaded() {
    sounds().addSound(MenuMusic::kName, assets().getSound("Menu"));
    sounds().addSound("backwardButton", assets().getSound("backward button"));
    sounds().addSound("forwardButton", assets().getSound("forward button"));
    sounds().addSound("click", assets().getSound("click"));
    MenuMusic::play();
    gpuStage().clock().delayCall(0.15, this, &Root::showSplash);
}

void Root::showSplash() {
    splashButton_ = add<Button>(assets().getTexture(kSplash));
    splashButton_->alpha = 0;
    // At 1 the splash keeps its size when pressed; a tap should only hurry it.
    splashButton_->scaleWhenDown = 1;
    splashButton_->addEventListener(Button::TRIGGERED, this, [this] {
        // Taps add up: two of them raise the time scale by 1.
        splashTimeline.setTimeScale(splashTimeline.timeScale() + kSpeedUpPerTap);
    });

    // The steps run one after another. At a time scale of 1 they take 0.5 + 0.5 seconds for the
    // startup picture to go, 0.5 for the splash to appear and 1 + 0.5 for it to stay and fade, 3
    // in all.
    splashTimeline.append(
        tweens().to(startupImage_, 0.5, {.alpha = 0}).delay(0.5).onComplete(this, [this] {
            discard(startupImage_);
        }));
    splashTimeline.append(tweens().to(splashButton_, 0.5, {.alpha = 1}));
    splashTimeline.append(
        tweens().to(splashButton_, 0.5, {.alpha = 0}).delay(1).onComplete(this, &Root::loadMenu));
    gpuStage().overlay().bringToFront();
}

void Root::loadMenu() {
    // The button goes first because it shows the texture that is removed next.
    discard(splashButton_);
    assets().removeTexture(kSplash);

    // The scene table is moved into the switcher, so this works only once.
    switcher_ = add<SceneSwitcher>(std::move(scenes_), assets().getTexture("TransitionScreen"));
    listenForRequests();
    switcher_->showStaticScene(SceneId::Menu);
}

void Root::listenForRequests() {
    const auto on = [this](EventType<> type, auto answer) { addEventListener(type, this, answer); };
    on(LOAD_ROOM, &Root::loadRoom);
    on(LOAD_GAMELOBBY, [this] { switcher_->showScene(SceneId::GameLobby); });
    on(LOAD_MENU, [this] { switcher_->showScene(SceneId::Menu); });
    on(LOAD_STATIC_MENU, [this] { switcher_->showStaticScene(SceneId::Menu); });
    on(LOAD_VIDEO, [this] { switcher_->showStaticScene(SceneId::Video); });
    on(LOAD_STORY, [this] { switcher_->showScene(SceneId::PageManager, true); });
    on(LOAD_COLORING, [this] {
        switcher_->showScene(deviceInfo().isSlow ? SceneId::Coloring_OldSchool
                                                 : SceneId::ColoringBook);
    });
    // Only LOAD_STORY raises the cover. After any other switch this fades a cover that is already
    // transparent.
    on(SCENE_LOADED, [this] { switcher_->fadeCoverOut(); });
}

void Root::loadRoom(const Event& event) {
    // Room numbers run from 0 to 3; any other is ignored.
    if (event.data() < 0 || event.data() >= std::ssize(kRooms)) return;
    switcher_->showScene(kRooms[event.data()]);
}

}  // namespace qb
