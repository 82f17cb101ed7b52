#include "app/games/AcornScramble/Trajectory.h"

#include "app/games/AcornScramble/StreetWorld.h"
#include "platform/audio/SoundManager.h"
#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {
namespace {

constexpr double kStepSeconds = 1.0 / 120;
constexpr int kIterations = 10;
constexpr int kDotsShattered = 2;

void RemoveExplosion(MovieClip& clip) {
    clip.removeFromParent(true);
}

}  // namespace

Trajectory::Trajectory(const Clips& clips, PhysicsWorld& world)
    : clips_(clips), world_(world), dot_(clips.assets.getTexture("sphere")) {
    touchable = false;
}

void Trajectory::plot(Point from) {
    const auto sphere = make<Image>(dot_);
    sphere->moveTo(from);
    PhysicsBody& probe = world_.addDynamicCircle(*sphere, {});
    probe.setVelocity(launchVelocity(from));

    removeChildren();
    for (int i = 0; i < trajectoryLength_; ++i) {
        world_.step(kStepSeconds, kIterations, kIterations);
        place<Image>(probe.centre(), dot_);
    }

    // It stays in the world until the next frame, where it would be in the way of what follows.
    probe.setActive(false);
    world_.queueRemoval(probe);
}

void Trajectory::show() {
    tweens().killTweensOf(this);
    alpha = 1;
}

void Trajectory::fadeLater() {
    tweens().to(this, 1, {.alpha = 0}).delay(1.4);
}

void Trajectory::shatter() {
    if (trajectoryLength_ <= 0) return;
    trajectoryLength_ -= kDotsShattered;
    for (int i = 0; i < kDotsShattered && numChildren() > 0; ++i) {
        const Ref<DisplayObject> last = children().back();
        burst(last->bounds().centre());
        removeChild(last);
    }
    sounds().playSound("shatter");
}

// On top of the field, so that it shows even when the preview has faded.
void Trajectory::burst(Point where) {
    MovieClip* clip = parent()->addChild(clips_.once("Dot_", 18)).get();
    clip->touchable = false;
    clip->centrePivot();
    clip->moveTo(where);
    clip->addEventListener(Event::COMPLETE, clip, [clip] { RemoveExplosion(*clip); });
    clip->play();
}

}  // namespace qb::slingshot
