/*
 * Tests listener registration, dispatch order and lifetime through EventDispatcher, Signal and
 * display objects. Each registration names an Owner beside the handler, and the handlers append to
 * a string or a counter, so the expected value shows which ones ran and in what order. The later
 * tests change the listeners, or destroy the objects, from inside a running dispatch.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/events/Signal.h"

namespace qb {
namespace {

constexpr EventType<> kPing{"ping"};

struct Listener : Owner {
    void a() { heard += "a"; }
    void b(const Event& event) { heard += std::to_string(event.data()); }
    std::string heard;
};

TEST(Events, ListenersRunOnceByPriorityThenInOrder) {
    EventDispatcher source;
    Listener listener;
    source.addEventListener(kPing, &listener, &Listener::a);
    source.addEventListener(kPing, &listener, &Listener::b);
    // Adding the same method for the same owner again has no effect: one dispatch hears "a" once.
    source.addEventListener(kPing, &listener, &Listener::a);
    // Priority 1 goes ahead of the default priority, so "!" is heard first although it was added
    // last.
    source.addEventListener(
        kPing, &listener, [&] { listener.heard += "!"; }, 1);
    source.dispatch(kPing, 7);
    EXPECT_EQ(listener.heard, "!a7");

    source.removeEventListener(kPing, &listener, &Listener::a);
    source.dispatch(kPing, 8);
    EXPECT_EQ(listener.heard, "!a7!8");
}

TEST(Events, AListenerLapsesWithItsOwner) {
    EventDispatcher source;
    Signal<int> signal;
    int calls = 0;
    {
        Listener owner;
        // This handler would add 1, but kPing is dispatched only after the owner has gone. The
        // total of 10 is the signal's first dispatch alone.
        source.addEventListener(kPing, &owner, [&] { ++calls; });
        signal.add(&owner, [&](int amount) { calls += amount; });
        signal.dispatch(10);
    }
    source.dispatch(kPing);
    signal.dispatch(10);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(source.hasEventListener(kPing));
}

TEST(Events, ADispatchSkipsListenersAddedOrRemovedDuringIt) {
    EventDispatcher source;
    Listener listener;
    // In the first dispatch this runs before Listener::a and removes it, so "a" is never heard;
    // Listener::b, added meanwhile, has to wait. The second dispatch hears b with the number 2.
    source.addEventListener(kPing, &listener, [&] {
        source.removeEventListener(kPing, &listener, &Listener::a);
        source.addEventListener(kPing, &listener, &Listener::b);
    });
    source.addEventListener(kPing, &listener, &Listener::a);
    source.dispatch(kPing, 1);
    source.dispatch(kPing, 2);
    EXPECT_EQ(listener.heard, "2");
}

TEST(Events, AnObjectMayBeDestroyedInItsOwnHandler) {
    const auto root = make<Sprite>();
    const int before = DisplayObject::liveCount();
    // Only the tree keeps the two sprites alive, since the pointer is raw. The live count was
    // taken with just the root made, so returning to it proves both are gone.
    Sprite* child = root->add<Sprite>()->add<Sprite>().get();
    std::string heard;
    // Disposing of the parent drops the tree's hold on the child while its handler runs, so the
    // dispatch itself must keep the child alive for the write to its name. The event still reaches
    // the root, although the child is no longer beneath it.
    child->addEventListener(kPing, child, [&, child] {
        child->parent()->removeFromParent(true);
        child->name = "still here to be written to";
        heard += "child ";
    });
    root->addEventListener(kPing, root.get(), [&](Event& event) {
        heard += static_cast<Sprite*>(event.target())->name;
    });

    child->bubble(kPing);
    EXPECT_EQ(heard, "child still here to be written to");
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST(Events, ADisposedObjectLosesItsListenersAndCanReturn) {
    const auto stage = make<Stage>();
    const auto sprite = make<Sprite>();
    const auto child = sprite->add<Sprite>();
    Listener listener;
    child->addEventListener(EnterFrameEvent::ENTER_FRAME, &listener, &Listener::a);

    stage->enterFrame();
    EXPECT_EQ(listener.heard, "") << "not on the stage yet";
    stage->addChild(sprite);
    stage->enterFrame();
    EXPECT_EQ(listener.heard, "a");

    // Passing true disposes of the sprite and its child, which drops the ENTER_FRAME listener: the
    // last frame adds no second "a".
    stage->removeChildren(true);
    child->addEventListener(Event::ADDED_TO_STAGE, &listener, &Listener::b);
    stage->addChild(sprite);
    // Reordering within the same parent is no new arrival on the stage, so ADDED_TO_STAGE is heard
    // once, as the "0" of an event without a number.
    sprite->bringToFront();
    stage->enterFrame();
    EXPECT_EQ(listener.heard, "a0");
}

}  // namespace
}  // namespace qb
