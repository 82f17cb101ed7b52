#pragma once

#include "platform/display/Image.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/Tween.h"

namespace qb::slingshot {

/// The projectile. Its position is its centre, and its body is inactive until it is launched.
class Acorn : public Image {
public:
    explicit Acorn(Texture texture);

    /// It has had its flight: it has touched the road, got stuck or been destroyed.
    bool isDead = false;

    void CreatePhysicsObject(PhysicsWorld& world);
    PhysicsBody& getPhysicsObject() const { return *body_.get(); }

    /// Carries it, body and all. A new glide replaces the one under way.
    Tween& glideTo(Point centre, double seconds);
    void launch();

    /// Leaves it lying where it is.
    void TurnOff() { body_->setActive(false); }
    void Destroy(PhysicsWorld& world);

private:
    Weak<PhysicsBody> body_;
};

}  // namespace qb::slingshot
