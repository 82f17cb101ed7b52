/*
 * Queues requests for scenes and carries them out one at a time. The request under way stays at
 * the front of the queue until stepDone() has counted its last step; only then is it popped and
 * the next one begun. A sliding switch keeps the old scene until the new one has arrived, while an
 * immediate one destroys first and builds afterwards, so that the two are never held together.
 */
#include "app/SceneSwitcher.h"

#include <utility>

#include "app/Pellmark.h"
#include "app/Root.h"
#include "platform/base/Log.h"
#include "platform/base/Memory.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

constexpr double kBuildDelay = 0.2;
constexpr double kSlideSeconds = 1;
// Has to outlast the build delay and the slide, 0.2 + 1 = 1.2 seconds, or the old scene would
// vanish while the new one is still moving in.
constexpr double kCleanUpDelay = 1.5;
constexpr double kFreedDelay = 0.15;  // by then nothing holds the pictures of a destroyed scene

}  // namespace

SceneSwitcher::SceneSwitcher(SceneTable scenes, Texture cover)
    : scenes_(std::move(scenes)),
      mSceneContainer(add<Sprite>()),
      transitionImage(add<Image>(std::move(cover))) {
    // The container is added before the cover, by the order of the members, so the cover lies on
    // top even when transparent and has to let touches through.
    transitionImage->alpha = 0;
    transitionImage->touchable = false;
    addEventListener(EnterFrameEvent::ENTER_FRAME, this,
                     [this](EnterFrameEvent& event) { clock_.advanceTime(event.passedTime); });
}

void SceneSwitcher::showScene(SceneId scene, bool transition) {
    request({.scene = scene, .slides = true, .transition = transition});
}

void SceneSwitcher::showStaticScene(SceneId scene) {
    request({.scene = scene});
}

void SceneSwitcher::request(Request next) {
    // Turned away here because buildRequested() looks the scene up with at(), which throws for an
    // unknown one.
    if (!scenes_.contains(next.scene)) return;
    requests_.push_back(next);
    // With more than one in the queue a switch is under way, and stepDone() will get to this one.
    if (requests_.size() == 1) begin();
}

void SceneSwitcher::begin() {
    const Request next = requests_.front();
    if (next.transition) transitionScene();
    if (next.slides) {
        addPage();
    } else {
        addStaticPage();
    }
}

void SceneSwitcher::transitionScene() {
    tweens().killTweensOf(transitionImage);  // a fade-out still due would uncover the change
    transitionImage->alpha = 0;
    transitionImage->touchable = true;
    tweens().to(transitionImage, 0.15, {.alpha = 1}).surviveKillAll();
}

void SceneSwitcher::fadeCoverOut() {
    // The cover goes on catching touches for the whole 0.4 + 0.2 seconds, until it is fully
    // transparent.
    tweens()
        .to(transitionImage, 0.2, {.alpha = 0})
        .delay(0.4)
        .surviveKillAll()
        .onComplete(this, [this] { transitionImage->touchable = false; });
}

void SceneSwitcher::addPage() {
    mOldScene = mActiveScene;
    if (mOldScene) mOldScene->touchable = false;

    // The two steps run on different clocks, so either may come last.
    stepsLeft_ = 2;
    clock_.delayCall(kBuildDelay, this, &SceneSwitcher::buildRequested);
    tweens().delayedCall(kCleanUpDelay, this, &SceneSwitcher::stepDone).surviveKillAll();
}

void SceneSwitcher::addStaticPage() {
    destroy(mActiveScene);
    // Only the build is left to wait for, as the old scene is already gone.
    stepsLeft_ = 1;
    clock_.delayCall(kBuildDelay, this, &SceneSwitcher::buildRequested);
}

void SceneSwitcher::buildRequested() {
    const Request wanted = requests_.front();
    const SceneEntry& entry = scenes_.at(wanted.scene);
    trace("Showing " + std::string(entry.name));
    mActiveScene = entry.build();
    activeName_ = entry.name;
    if (wanted.slides) {
        mActiveScene->touchable = false;
        // Set before the scene is added, so that no frame shows it at 0; at 1366 it lies just
        // beyond the right edge.
        mActiveScene->x = Pellmark::STAGE_WIDTH;
        tweens().to(mActiveScene, kSlideSeconds, {.x = 0}).surviveKillAll();
    }
    mSceneContainer->addChild(mActiveScene);
    stepDone();
}

void SceneSwitcher::stepDone() {
    if (--stepsLeft_ > 0) return;
    mActiveScene->touchable = true;
    // Does nothing after an immediate switch, when mOldScene is null.
    destroy(mOldScene);
    // Popped after the disposal, so a request made during it joins the queue instead of starting a
    // second switch inside this one.
    requests_.pop_front();
    if (!requests_.empty()) begin();
}

void SceneSwitcher::destroy(Ref<Sprite>& scene) {
    // The member is cleared first, and the local reference keeps the scene alive through the
    // broadcast and the removal.
    if (const Ref<Sprite> outgoing = std::exchange(scene, nullptr)) {
        outgoing->broadcast(Root::DISPOSE);
        mSceneContainer->removeChild(outgoing, true);
        clock_.delayCall(kFreedDelay, this, returnFreedMemory);
    }
}

}  // namespace qb
