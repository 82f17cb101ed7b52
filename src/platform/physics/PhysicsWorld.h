#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/display/Touch.h"
#include "platform/physics/PhysicsBody.h"

class b2MouseJoint;
class b2Shape;

namespace qb {

/// Rigid bodies that carry display objects about. Places and sizes are in stage units; gravity and
/// velocities in metres and seconds. The bodies and callbacks go with the world.
class PhysicsWorld : public Owner {
public:
    using ContactCallback = Callback<PhysicsBody&, PhysicsBody&>;

    PhysicsWorld(Point gravity, double unitsPerMetre);
    ~PhysicsWorld() override;

    /// `update` runs this many times slower than life, and that much more exactly.
    int slowMotion = 1;

    PhysicsBody& addStaticBox(const Rect& box, const BodyProperties& properties);

    /// A circle as wide as the object, centred on its position. From now on the object follows it.
    PhysicsBody& addDynamicCircle(DisplayObject& view, const BodyProperties& properties);

    /// The body reports no more contacts, and goes after the step of the next `update`.
    void queueRemoval(PhysicsBody& body) { body.removalQueued_ = true; }

    /// Runs inside a step whenever bodies of the two groups begin to touch, and is given them in
    /// the order of the groups.
    void onBeginContact(std::string firstGroup, std::string secondGroup, ContactCallback callback);

    /// A touch on `surface`, in whose coordinates the world lies, pulls the draggable body under
    /// it.
    void enableDragging(DisplayObject& surface);
    bool isDragging(const PhysicsBody& body) const;

    /// Moves the bodies alone, not their pictures.
    void step(double seconds, int velocityIterations, int positionIterations);

    /// One frame: a step, the queued removals, the drags and the pictures.
    void update();

private:
    class Engine;

    struct ContactRule {
        std::string firstGroup;
        std::string secondGroup;
        ContactCallback callback;
    };

    struct Drag {
        Ref<const Touch> touch;
        Weak<PhysicsBody> body;
        b2MouseJoint* joint;  ///< freed with the body
    };

    PhysicsBody& add(const b2Shape& shape, Point centre, const BodyProperties& properties,
                     DisplayObject* view);
    void reportContact(PhysicsBody& first, PhysicsBody& second) const;
    void grab(const TouchEvent& event);
    void moveDraggedBodies();

    double unitsPerMetre_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<ContactRule> contactRules_;
    Weak<DisplayObject> dragSurface_;
    std::vector<Drag> drags_;
};

}  // namespace qb
