/*
 * Wraps one Box2D body and converts its position between metres and stage units. Place, velocity
 * and activity are read from the engine each time, and moveView copies the place and angle to the
 * picture.
 */
#include "platform/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "platform/physics/Vectors.h"

namespace qb {

PhysicsBody::PhysicsBody(b2Body& body, BodyProperties properties, double unitsPerMetre,
                         DisplayObject* view)
    : body_(body), properties_(std::move(properties)), unitsPerMetre_(unitsPerMetre), view_(view) {
    // Contact callbacks find their way back through this pointer, so the object must keep its
    // address.
    body_.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

PhysicsBody::~PhysicsBody() {
    // This needs a living world that is not in the middle of a step. Box2D frees the body's
    // fixtures and joints along with it.
    body_.GetWorld()->DestroyBody(&body_);
}

Point PhysicsBody::centre() const {
    return toPoint(body_.GetPosition()) * unitsPerMetre_;
}

void PhysicsBody::moveTo(Point centre) {
    body_.SetTransform(toVec(centre / unitsPerMetre_), body_.GetAngle());
    moveView();
}

Point PhysicsBody::velocity() const {
    return toPoint(body_.GetLinearVelocity());
}

void PhysicsBody::setVelocity(Point velocity) {
    body_.SetLinearVelocity(toVec(velocity));
}

bool PhysicsBody::active() const {
    return body_.IsEnabled();
}

void PhysicsBody::setActive(bool active) {
    body_.SetEnabled(active);
}

void PhysicsBody::moveView() {
    if (!view_) return;
    view_->moveTo(centre());
    view_->rotation = body_.GetAngle();
}

}  // namespace qb
