/*
 * Turns touches, keys and waits into events for the headless host, and runs the frames in which
 * the app takes them in. Taps and drags are built from the single press, move and release, each of
 * which costs one frame. Points arrive in design units and become screen points just before they
 * reach the runtime.
 */
#include "drive/Player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/Monkey.h"
#include "launch/StartupPicture.h"
#include "platform/base/FrameClock.h"
#include "platform/host/Application.h"
#include "platform/text/Keyboard.h"

namespace qb {
namespace {

// `tap` and `drag` have a finger of their own, so they can go beside any that a script holds down.
constexpr int kOwnFinger = -1;

// Folders made up here lie inside `scratch`, so it has to outlive the host that uses them.
// `Player` declares it before the host, and so destroys it after.
RuntimeOptions withFolders(RuntimeOptions options, const TempDir& scratch) {
    if (options.assets.empty()) options.assets = defaultAssetFolder();
    if (options.storage.empty()) options.storage = scratch.path() / "storage";
    if (options.photos.empty()) options.photos = scratch.path() / "photos";
    return options;
}

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFrameRate));
}

}  // namespace

// `options.runtime` is copied rather than moved, because the last initializer still reads its
// seed. Flipping the bits gives the monkey another seed than the one the runtime gets.
Player::Player(Options options, SceneTable scenes)
    : host_(withFolders(options.runtime, scratch_)),
      app_(std::move(scenes), startupPicture(), std::move(options.app)),
      monkeyRandom_(~options.runtime.seed) {}

void Player::wait(double seconds) {
    frames(framesIn(seconds));
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so 3 frames allow
    // up to 4 tests.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        frames(1);
    }
    return true;
}

void Player::tap(Point where) {
    down(kOwnFinger, where);
    frames(2);
    up(kOwnFinger);
}

void Player::drag(Point from, Point to, double seconds) {
    down(kOwnFinger, from);
    const int moves = std::max(framesIn(seconds), 1);
    // The last step has `i` equal to `moves` and so ends on `to`: 4 moves from 0 to 100 go through
    // 25, 50, 75 and 100.
    for (int i = 1; i <= moves; ++i) move(kOwnFinger, from + (to - from) * i / moves);
    up(kOwnFinger);
}

void Player::down(int finger, Point where) {
    runtime().fingerDown(finger, toScreen(where));
    frames(1);
}

void Player::move(int finger, Point where) {
    runtime().fingerMove(finger, toScreen(where));
    frames(1);
}

void Player::up(int finger) {
    runtime().fingerUp(finger);
    frames(1);
}

void Player::type(std::string_view text) {
    keyboard().type(text);
    frames(1);
}

void Player::keyEnter() {
    keyboard().enter();
    frames(1);
}

void Player::keyBackspace() {
    keyboard().backspace();
    frames(1);
}

void Player::keyBack() {
    application().dispatch(Application::BACK_KEY);
    frames(1);
}

void Player::background() {
    runtime().setActive(false);
    frames(1);
}

void Player::foreground() {
    runtime().setActive(true);
    frames(1);
}

void Player::loseContext() {
    runtime().loseContext();
    frames(1);
}

void Player::monkey(double seconds) {
    Monkey(*this, monkeyRandom_).play(framesIn(seconds));
}

State Player::drawnState() {
    host_.draw();
    return state();
}

std::string_view Player::sceneName() const {
    const SceneSwitcher* switcher = app_.root().switcher();
    return switcher ? switcher->activeSceneName() : "";
}

Sprite* Player::scene() const {
    const SceneSwitcher* switcher = app_.root().switcher();
    return switcher ? switcher->activeScene() : nullptr;
}

bool Player::exited() const {
    return application().exiting();
}

}  // namespace qb
