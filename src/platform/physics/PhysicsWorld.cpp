/*
 * Runs a Box2D world whose bodies carry display objects. The engine reports touching fixtures
 * during a step, and these are matched against the contact rules by group. Touches on the drag
 * surface become spring joints that pull bodies towards the finger. update sets the order of a
 * frame: step, removals, drags, pictures. Removal is only flagged in between, because bodies
 * cannot be destroyed while the engine is stepping.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/base/FrameClock.h"
#include "platform/physics/Vectors.h"

namespace qb {
namespace {

constexpr int kIterations = 10;
// The limit grows with mass, so heavy and light bodies follow a finger alike.
constexpr float kDragForcePerKilogram = 10000;
constexpr float kDragHertz = 5;
// Below 1, so a dragged body overshoots slightly before it settles.
constexpr float kDragDampingRatio = 0.7F;

// Relies on the pointer that the PhysicsBody constructor stores. The drag anchor has none, but it
// has no fixture either and so never gets here.
PhysicsBody& bodyOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the engine keeps user data as an integer.
    return *reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

class PhysicsWorld::Engine : public b2ContactListener {
public:
    Engine(const PhysicsWorld& owner, Point gravity) : world(toVec(gravity)), owner_(owner) {
        world.SetContactListener(this);
        // A default definition gives a static body at the world's origin. It serves as the fixed
        // end that a mouse joint requires.
        const b2BodyDef fixed;
        dragAnchor = world.CreateBody(&fixed);
    }

    void BeginContact(b2Contact* contact) override {
        PhysicsBody& a = bodyOf(contact->GetFixtureA());
        PhysicsBody& b = bodyOf(contact->GetFixtureB());
        owner_.reportContact(a, b);
        // The engine's order of the two fixtures says nothing about groups, so both orders are
        // tried: a "ball", "wall" rule still matches when a is the wall. Within one group the
        // second call would run the same rule twice.
        if (a.properties_.contactGroup != b.properties_.contactGroup) owner_.reportContact(b, a);
    }

    b2World world;
    b2Body* dragAnchor;

private:
    const PhysicsWorld& owner_;
};

PhysicsWorld::PhysicsWorld(Point gravity, double unitsPerMetre)
    : unitsPerMetre_(unitsPerMetre), engine_(std::make_unique<Engine>(*this, gravity)) {}

// Defined here because Engine is complete only in this file. Members are destroyed in reverse
// order, so bodies_ goes before engine_, as the destructor of a body needs the world.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsBody& PhysicsWorld::addStaticBox(const Rect& box, const BodyProperties& properties) {
    // SetAsBox takes half the sides, in metres: at 50 units a metre, a box 100 wide gives 1.
    const b2Vec2 half = toVec(Point{box.width, box.height} / (2 * unitsPerMetre_));
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y);
    return add(shape, box.centre(), properties, nullptr);
}

PhysicsBody& PhysicsWorld::addDynamicCircle(DisplayObject& view, const BodyProperties& properties) {
    b2CircleShape shape;
    shape.m_radius = static_cast<float>(view.width() / (2 * unitsPerMetre_));
    // Centring the pivot makes the picture turn about the same point as the circle.
    view.centrePivot();
    return add(shape, view.position(), properties, &view);
}

PhysicsBody& PhysicsWorld::add(const b2Shape& shape, Point centre, const BodyProperties& properties,
                               DisplayObject* view) {
    b2BodyDef definition;
    // Having a picture decides the kind: bodies with a view move, those without one are static.
    definition.type = view ? b2_dynamicBody : b2_staticBody;
    definition.position = toVec(centre / unitsPerMetre_);
    definition.linearDamping = static_cast<float>(properties.linearDamping);
    definition.enabled = properties.active;
    b2Body& body = *engine_->world.CreateBody(&definition);

    b2FixtureDef fixture;
    // The engine copies the shape when it creates the fixture, so the caller's local one may go
    // afterwards.
    fixture.shape = &shape;
    fixture.density = static_cast<float>(properties.density);
    fixture.friction = static_cast<float>(properties.friction);
    fixture.restitution = static_cast<float>(properties.restitution);
    fixture.isSensor = properties.sensor;
    body.CreateFixture(&fixture);

    // The constructor is private, out of reach of make_unique. Bodies are held by pointer, so the
    // returned reference stays valid as the vector grows.
    return *bodies_.emplace_back(new PhysicsBody(body, properties, unitsPerMetre_, view));
}

void PhysicsWorld::onBeginContact(std::string firstGroup, std::string secondGroup,
                                  ContactCallback callback) {
    contactRules_.push_back({std::move(firstGroup), std::move(secondGroup), std::move(callback)});
}

void PhysicsWorld::reportContact(PhysicsBody& first, PhysicsBody& second) const {
    for (const ContactRule& rule : contactRules_) {
        // Checked before each rule, since the callback of an earlier one may have queued either
        // body for removal. A callback must not add rules, as that could move the vector under
        // this loop.
        if (first.removalQueued_ || second.removalQueued_) return;
        if (rule.firstGroup == first.properties_.contactGroup &&
            rule.secondGroup == second.properties_.contactGroup) {
            rule.callback(first, second);
        }
    }
}

void PhysicsWorld::enableDragging(DisplayObject& surface) {
    dragSurface_ = &surface;
    surface.addEventListener(TouchEvent::BEGAN, this, &PhysicsWorld::grab);
}

bool PhysicsWorld::isDragging(const PhysicsBody& body) const {
    return std::ranges::any_of(drags_, [&](const Drag& drag) { return drag.body.get() == &body; });
}

void PhysicsWorld::grab(const TouchEvent& event) {
    const b2Vec2 finger = toVec(event.touch->locationIn(dragSurface_.get()) / unitsPerMetre_);
    // Where draggable bodies overlap, the one added first is taken. Skipping those already held
    // lets several fingers drag different bodies, one each.
    const auto found = std::ranges::find_if(bodies_, [&](const auto& body) {
        return body->properties_.draggable && body->active() && !isDragging(*body) &&
               body->body_.GetFixtureList()->TestPoint(finger);
    });
    if (found == bodies_.end()) return;

    b2MouseJointDef spring;
    spring.bodyA = engine_->dragAnchor;
    spring.bodyB = &(*found)->body_;
    // The joint attaches at the finger, so the body is pulled by the point touched and not by its
    // centre.
    spring.target = finger;
    spring.maxForce = kDragForcePerKilogram * spring.bodyB->GetMass();
    b2LinearStiffness(spring.stiffness, spring.damping, kDragHertz, kDragDampingRatio, spring.bodyA,
                      spring.bodyB);
    drags_.push_back({event.touch, found->get(),
                      static_cast<b2MouseJoint*>(engine_->world.CreateJoint(&spring))});
}

void PhysicsWorld::moveDraggedBodies() {
    std::erase_if(drags_, [this](const Drag& drag) {
        // When the body is gone the engine has already freed the joint, so the pointer must not be
        // used.
        if (!drag.body) return true;
        const bool over =
            drag.touch->phase == TouchPhase::Ended || !drag.body->active() || !dragSurface_;
        if (over) {
            drag.body->body_.SetAwake(true);
            engine_->world.DestroyJoint(drag.joint);
        }
        return over;
    });
    // The remaining drags have a living body and a surface. The new targets take effect in the
    // next step.
    for (const Drag& drag : drags_) {
        drag.joint->SetTarget(toVec(drag.touch->locationIn(dragSurface_.get()) / unitsPerMetre_));
    }
}

void PhysicsWorld::step(double seconds, int velocityIterations, int positionIterations) {
    engine_->world.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
}

void PhysicsWorld::update() {
    // With slowMotion 3, a call advances a third of a frame with 30 iterations of each kind. The
    // value must be at least 1.
    step(kFrameSeconds / slowMotion, kIterations * slowMotion, kIterations * slowMotion);
    std::erase_if(bodies_, [](const auto& body) { return body->removalQueued_; });
    // Comes after the removals, so that drags of destroyed bodies find their weak reference empty.
    moveDraggedBodies();
    for (const auto& body : bodies_) body->moveView();
}

}  // namespace qb
