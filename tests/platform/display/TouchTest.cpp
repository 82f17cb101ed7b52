/*
 * Sends fingers to a touch router and checks which display objects hear of them. Positions are
 * given in screen pixels and come out in stage units at half the size. The stage writes each touch
 * event down as the target's name and a letter for each touch, and a click on an object of the
 * native layer as "click" and its name, so one string shows both the order and the receiver.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchRouter.h"

namespace qb {
namespace {

/// A screen of 200 x 200 pixels over a stage of 100 x 100 units.
class TouchTest : public testing::Test, public Owner {
protected:
    TouchTest() {
        gpu.fit(100, 100, {0, 0, 200, 200});
        gpu.start();
        gpu.addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            heard += static_cast<DisplayObject*>(event.target())->name;
            for (const auto& touch : event.getTouches(gpu)) {
                // The phase number picks the letter: b for a press, m for a move, s for a touch
                // that rests while another changes, and e for a release or cancel.
                heard += "bmse"[static_cast<int>(touch->phase)];
            }
            heard += " ";
            latest = event.touch;
        });
        native.addEventListener(MouseEvent::CLICK, this, [this](MouseEvent& event) {
            // Clicks that hit nothing but the native stage itself are left out.
            if (&event.targetObject() != &native) heard += "click " + event.targetObject().name;
        });
    }

    static Ref<HotSpot> spot(Sprite& parent, const char* name, const Rect& area) {
        auto made = parent.add<HotSpot>(area);
        made->name = name;
        return made;
    }

    void slide(Point from, Point to) {
        router.down(9, from);
        router.move(9, to);
        router.up(9);
    }

    NativeStage native{200, 200};
    GpuStage gpu{native};
    TouchRouter router{native, gpu};
    std::string heard;
    Ref<const Touch> latest;
};

TEST_F(TouchTest, EachTouchKeepsItsTargetAndEventsListAllOldestFirst) {
    spot(gpu, "L:", {0, 0, 50, 100});
    spot(gpu, "R:", {50, 0, 50, 100});
    router.down(5, {10, 10});
    router.down(2, {150, 10});
    // The finger is now at (90, 30) in units, over R, but its events still go to L, where it
    // began.
    router.move(5, {180, 60});
    router.up(5);
    // Holding on to this touch shows that later events do not change it.
    const auto kept = latest;
    router.cancelAll();
    EXPECT_EQ(heard, "L:b R:sb L:ms L:es R:e ");
    EXPECT_EQ(kept->position, (Point{90, 30}));
    EXPECT_TRUE(latest->cancelled);
}

TEST_F(TouchTest, ATouchStillReachesTheAncestorsOfATargetThatWasDestroyed) {
    spot(gpu, "", {0, 0, 100, 100});
    router.down(1, {10, 10});
    // The target is destroyed between press and release, and the stage must still hear the "e".
    gpu.removeChildren(true);
    router.up(1);
    EXPECT_EQ(heard, "b e ");
}

TEST_F(TouchTest, HitsFollowTransformsMasksAndFlags) {
    const auto under = spot(gpu, "under", {0, 0, 100, 100});
    const auto holder = gpu.place<Sprite>({50, 0});
    // A quarter turn about (50, 0) takes the 40 by 10 area to x from 40 to 50 and y from 0 to 40.
    // So (45, 30) hits it and (55, 5) does not.
    holder->rotation = radians(90);
    const auto over = spot(*holder, "over", {0, 0, 40, 10});
    EXPECT_EQ(gpu.hitTest({45, 30}), over.get());
    EXPECT_EQ(gpu.hitTest({55, 5}), under.get());

    // The mask turns with its holder and covers y from 0 to 20 on the stage, which leaves out (45,
    // 30) but keeps (45, 10).
    holder->setMask(make<Quad>(20, 10));
    EXPECT_EQ(gpu.hitTest({45, 30}), under.get());
    EXPECT_EQ(gpu.hitTest({45, 10}), over.get());
    // An untouchable parent takes its children out as well, and an invisible object is passed
    // over, so nothing is left to hit.
    holder->touchable = false;
    under->visible = false;
    EXPECT_EQ(gpu.hitTest({45, 10}), nullptr);
}

TEST_F(TouchTest, TheNativeLayerKeepsWhatItHitsAndClicksOnOneTargetOnly) {
    spot(gpu.overlay(), "A", {0, 0, 20, 20});
    spot(gpu.overlay(), "B", {20, 0, 20, 20});
    // In units this goes from (5, 5) in A to (25, 5) in B, so neither is clicked, and the stage
    // below hears nothing of it.
    slide({10, 10}, {50, 10});
    EXPECT_EQ(heard, "");
    // This one ends at (15, 15), still inside A.
    slide({10, 10}, {30, 30});
    EXPECT_EQ(heard, "click A");

    heard.clear();
    router.down(1, {10, 10});
    // A cancelled press is no click, and a stopped stage reports no touches.
    router.cancelAll();
    gpu.stop();
    slide({100, 100}, {100, 100});
    EXPECT_EQ(heard, "");
}

TEST_F(TouchTest, AButtonTriggersOnlyOnAReleaseOverIt) {
    const auto button = gpu.add<Button>(Texture::fromColor(10, 10, 0));
    int triggered = 0;
    gpu.addEventListener(Button::TRIGGERED, this, [&] { ++triggered; });
    slide({5, 5}, {190, 190});
    router.down(1, {5, 5});
    // The button shrinks while it is held and must get its size back on a cancel, without
    // triggering.
    EXPECT_LT(button->width(), 10);
    router.cancelAll();
    EXPECT_EQ(button->width(), 10);
    EXPECT_EQ(triggered, 0);

    button->dispose();
    router.down(1, {5, 5});
    // A second finger presses and releases while the first is still down, and the two together
    // count as one trigger.
    slide({6, 6}, {6, 6});
    router.up(1);
    EXPECT_EQ(triggered, 1) << "once for two fingers, and also after being disposed";
}

}  // namespace
}  // namespace qb
