#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

class b2Body;

namespace qb {

struct BodyProperties {
    std::string name;
    std::string contactGroup;
    double friction = 0.2;
    double restitution = 0.5;
    double density = 1;
    double linearDamping = 0.2;
    bool sensor = false;  ///< reports contacts, but stops nothing
    bool draggable = false;
    bool active = true;
};

/// A rigid body, made and owned by a `PhysicsWorld`; keep it as a `Weak`. It must not be moved,
/// activated or deactivated from a contact callback.
class PhysicsBody : public Owner {
public:
    ~PhysicsBody() override;

    const std::string& name() const { return properties_.name; }

    /// In stage units. Moving the body moves its picture too.
    Point centre() const;
    void moveTo(Point centre);

    /// In metres a second.
    Point velocity() const;
    void setVelocity(Point velocity);

    /// An inactive body stays where it is and touches nothing.
    bool active() const;
    void setActive(bool active);

private:
    friend class PhysicsWorld;

    PhysicsBody(b2Body& body, BodyProperties properties, double unitsPerMetre, DisplayObject* view);

    void moveView();

    b2Body& body_;
    BodyProperties properties_;
    double unitsPerMetre_;
    Weak<DisplayObject> view_;
    bool removalQueued_ = false;
};

}  // namespace qb
