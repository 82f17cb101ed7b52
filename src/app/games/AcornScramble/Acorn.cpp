/*
 * Keeps an image and its physics body together through a flight. `CreatePhysicsObject` must come
 * first, as the other moves use the body. Until the launch the image leads and the body follows.
 */
#include "app/games/AcornScramble/Acorn.h"

#include "app/games/AcornScramble/StreetWorld.h"
#include "platform/tween/TweenEngine.h"

namespace qb::slingshot {

Acorn::Acorn(Texture texture) : Image(std::move(texture)) {
    touchable = false;
}

void Acorn::CreatePhysicsObject(PhysicsWorld& world) {
    body_ = &world.addDynamicCircle(
        *this, {.contactGroup = kAcornGroup, .draggable = true, .active = false});
}

Tween& Acorn::glideTo(Point centre, double seconds) {
    // The tween moves only the image, so each update carries the body along.
    return tweens().to(this, seconds, {.x = centre.x, .y = centre.y}).onUpdate(body_.get(), [this] {
        body_->moveTo(position());
    });
}

void Acorn::launch() {
    body_->setActive(true);
    // Depends on where the body is, so a glide must have brought it to its place.
    body_->setVelocity(launchVelocity(body_->centre()));
}

void Acorn::Destroy(PhysicsWorld& world) {
    isDead = true;
    world.queueRemoval(getPhysicsObject());
    removeFromParent(true);
}

}  // namespace qb::slingshot
