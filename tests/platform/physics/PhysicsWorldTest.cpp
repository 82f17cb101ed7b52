/*
 * Checks how physics bodies move their pictures, report contacts, get removed and follow a finger.
 * A ball is made from a quad that supplies its place and size, world.update() advances the
 * simulation, and the tests then read the picture's position. Lengths in the world are metres and
 * on the display units, at 50 units a metre, with y growing downwards. The dragging test also
 * sends touches through a router to the stage that holds the picture.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/TouchRouter.h"
#include "platform/physics/PhysicsWorld.h"

namespace qb {
namespace {

/// A ball 20 across at (100, 100), in a world of 50 units a metre.
class PhysicsWorldTest : public testing::Test, public Owner {
protected:
    // The picture must outlive the body's use of it; the fixture holds it in `picture`.
    PhysicsBody& addBall(const BodyProperties& properties) {
        return world.addDynamicCircle(*picture, properties);
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.update();
    }

    PhysicsWorld world{{0, 10}, 50};
    Ref<Sprite> field = make<Sprite>();
    Ref<Quad> picture = field->place<Quad>({100, 100}, 20, 20);
};

TEST_F(PhysicsWorldTest, APictureFollowsItsBodyInSlowMotionAndStaysWithAnInactiveOne) {
    PhysicsBody& ball = addBall({.linearDamping = 0, .active = false});
    ball.moveTo({200, 50});
    // An inactive body does not fall, so after 30 updates the picture is exactly where moveTo()
    // put it.
    run(30);
    EXPECT_EQ(picture->bounds().centre(), (Point{200, 50}));

    // A factor of 2 halves the pace: 120 updates are two seconds outside but one in the world. The
    // ball goes 3 metres sideways, 150 units, and falls 10 / 2 = 5 metres, 250 units. The wider
    // tolerance for y allows for the error of stepwise integration.
    world.slowMotion = 2;
    ball.setActive(true);
    ball.setVelocity({3, 0});
    run(120);
    EXPECT_NEAR(picture->x, 200 + 3 * 50, 0.1);
    EXPECT_NEAR(picture->y, 50 + 5 * 50, 3);
}

TEST_F(PhysicsWorldTest, ContactsComeInTheOrderOfTheGroupsAndOnlySolidBoxesStopABall) {
    // Sensors report a contact but let the ball through. The second one has no group, so neither
    // handler hears of it.
    world.addStaticBox({0, 150, 200, 10}, {.name = "mist", .contactGroup = "box", .sensor = true});
    world.addStaticBox({0, 180, 200, 10}, {.name = "ungrouped", .sensor = true});
    world.addStaticBox({0, 300, 200, 10},
                       {.name = "floor", .contactGroup = "box", .restitution = 0});
    addBall({.name = "ball", .contactGroup = "ball", .restitution = 0});

    std::string heard;
    const auto note = [&](PhysicsBody& a, PhysicsBody& b) {
        heard += a.name() + "-" + b.name() + " ";
    };
    world.onBeginContact("ball", "box", {this, note});
    // In 40 updates the ball falls about 111 units, past both sensors but short of the floor. Only
    // the first handler exists by then, so the mist is heard once and the floor twice, with the
    // bodies in the order each handler named its groups.
    run(40);
    world.onBeginContact("box", "ball", {this, note});
    run(100);
    EXPECT_EQ(heard, "ball-mist floor-ball ball-floor ");
    // The floor's top is at 300, and the ball's centre rests its radius of 10 above it.
    EXPECT_NEAR(picture->y, 290, 1);
}

TEST_F(PhysicsWorldTest, ABodyRemovedInAContactActsOnceAndGoesAfterTheStep) {
    // The boxes meet at x = 100 and the ball overlaps both, so one step starts two contacts.
    for (const double left : {0, 100})
        world.addStaticBox({left, 95, 100, 10}, {.contactGroup = "box"});
    // A weak reference shows when the body goes without keeping it alive.
    const Weak<PhysicsBody> ball = &addBall({.contactGroup = "ball"});
    int contacts = 0;
    world.onBeginContact("ball", "box", {this, [&](PhysicsBody& first, PhysicsBody&) {
                                             ++contacts;
                                             world.queueRemoval(first);
                                         }});
    // The first contact queues the ball for removal, and that alone must silence the second.
    // step() leaves the queued body in place, and update() is what takes it out.
    world.step(0.01, 10, 10);
    EXPECT_EQ(contacts, 1);
    EXPECT_TRUE(ball);
    world.update();
    EXPECT_FALSE(ball);
}

TEST_F(PhysicsWorldTest, AFingerPullsAnActiveDraggableBodyUntilItLiftsOrTheBodyGoes) {
    NativeStage native{400, 400};
    GpuStage gpu{native};
    TouchRouter router{native, gpu};
    // The stage fills the same 400 by 400 area, so router positions and picture positions are the
    // same numbers.
    gpu.fit(400, 400, {0, 0, 400, 400});
    gpu.start();
    gpu.addChild(field);
    world.enableDragging(*field);
    PhysicsBody& ball = addBall({.draggable = true, .active = false});

    // Presses on the ball, moves and lets the world run for 60 updates. The finger stays down, so
    // the caller has to lift it or use the lasting grip.
    const auto pull = [&](Point to) {
        router.down(0, ball.centre());
        router.move(0, to);
        run(60);
    };
    pull({300, 50});
    EXPECT_EQ(picture->position(), (Point{100, 100}));
    router.up(0);

    ball.setActive(true);
    pull({300, 50});
    EXPECT_LT(distance(picture->position(), {300, 50}), 2);
    router.up(0);
    // Half a second of free fall is about 62 units, enough to take the ball from y = 50 to below
    // 100.
    run(30);
    EXPECT_GT(picture->y, 100);

    pull({200, 200});
    ASSERT_TRUE(world.isDragging(ball));
    world.queueRemoval(ball);
    // The finger is still down when its body is removed, so this move must find nothing to pull.
    // The reference `ball` is no longer valid after the updates, and only the picture is examined.
    router.move(0, {10, 10});
    run(5);
    EXPECT_LT(distance(picture->position(), {200, 200}), 2);
}

}  // namespace
}  // namespace qb
