/*
 * Steps a TweenEngine by hand and checks the fields, the calls and their order. Sixty frames make
 * one second, so the frame counts below are durations times 60. Callbacks leave their traces in
 * said and rounds, which the tests compare with what should have run by then.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/base/FrameClock.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

class TweenTest : public testing::Test, public Owner {
public:
    void mark() { said += "mark "; }
    void again() {
        ++rounds;
        engine.delayedCall(0.11, this, &TweenTest::again);
    }

protected:
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.advanceTime(kFrameSeconds);
    }
    auto say(const char* word) {
        return [this, word] { said += word; };
    }

    TweenEngine engine;
    Ref<Sprite> sprite = make<Sprite>();
    std::string said;
    int rounds = 0;
};

TEST_F(TweenTest, EachEaseHasItsShapeAndEndsOnTime) {
    // For instance, QuadOut at a quarter is 1 - 0.75 * 0.75 = 0.4375, so x is 43.75 of 100.
    const std::pair<Ease, double> atAQuarter[] = {
        {Ease::Linear, 25},        {Ease::QuadOut, 43.75},   {Ease::CubicIn, 1.5625},
        {Ease::CubicOut, 57.8125}, {Ease::CubicInOut, 6.25}, {Ease::BounceOut, 47.266},
        {Ease::ElasticOut, 91.161}};
    for (const auto& [ease, x] : atAQuarter) {
        sprite->x = 0;
        said.clear();
        engine.to(sprite, 1, {.x = 100}).ease(ease).onComplete(this, say("done"));
        frames(15);
        EXPECT_NEAR(sprite->x, x, 0.001);
        frames(44);
        EXPECT_EQ(said, "");
        frames(1);
        EXPECT_EQ(said, "done");
        EXPECT_EQ(sprite->x, 100);
    }
}

TEST_F(TweenTest, ATweenReadsItsStartLateAndThenTakesItsFieldsOver) {
    engine.to(sprite, 2, {.x = 200, .y = 200}).ease(Ease::Linear).onComplete(this, say("both "));
    engine.to(sprite, 2, {.alpha = 0}).onComplete(this, say("robbed "));
    // Starts after 1 s from x = 100 and takes x and alpha over. The first tween still has y and
    // completes; the second has nothing left, so its callback never runs.
    engine.to(sprite, 0.5, {.x = 0, .alpha = 1}).ease(Ease::Linear).delay(1);
    frames(60);
    EXPECT_NEAR(sprite->x, 100, 1e-6);
    frames(15);
    EXPECT_NEAR(sprite->x, 50, 1e-6);
    frames(60);
    EXPECT_EQ(sprite->position(), (Point{0, 200}));
    EXPECT_EQ(said, "both ");
}

TEST_F(TweenTest, PauseAllHoldsOnlyThoseThatExistAndDoesNotNest) {
    engine.delayedCall(0.5, this, say("old "));
    engine.pauseAll();
    engine.pauseAll();
    engine.delayedCall(1, this, say("new "));
    frames(60);
    EXPECT_EQ(said, "new ");
    engine.resumeAll();
    frames(30);
    EXPECT_EQ(said, "new old ");
}

TEST_F(TweenTest, CallsDueTogetherRunInCreationOrderUntilOneKillsTheRest) {
    // The four calls and tweens made before frames() are all due within the first frame of about
    // 0.0167 s. Creation order decides, so 0.016 runs before 0.001.
    engine.delayedCall(0.016, this, say("first "));
    engine.delayedCall(0.001, this, [this] {
        said += "second ";
        engine.killAll();
        engine.delayedCall(0, this, say("after "));
    });
    engine.to(sprite, 0.001, {.x = 5}).onComplete(this, say("killed "));
    engine.delayedCall(0.001, this, say("spared ")).surviveKillAll();
    frames(2);
    EXPECT_EQ(said, "first second spared after ");
    EXPECT_EQ(sprite->x, 0);
}

TEST_F(TweenTest, KillsPickTheirTargetOrMethodAndLapsedOwnersNeedNone) {
    const auto other = make<Sprite>();
    engine.to(sprite, 1, {.x = 9}).also(other, {.x = 9});
    engine.delayedCall(1, this, &TweenTest::mark);
    engine.delayedCall(1, this, &TweenTest::again);
    // The sprite dies at the end of this statement, and its tween must lapse without calling back.
    engine.to(make<Sprite>(), 1, {.x = 9}).onComplete(this, say("dangling "));
    // Ends only sprite's share of the tween; other still gets to 9.
    engine.killTweensOf(sprite);
    engine.killDelayedCallsTo(this, &TweenTest::again);
    frames(60);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(other->x, 9);
    EXPECT_EQ(said, "mark ");
    EXPECT_EQ(rounds, 0);
}

TEST_F(TweenTest, WhatThePartsOfADroppedObjectHadDueInTheSameTickLapses) {
    Sprite* const part = sprite->add<Sprite>().get();
    // Runs first in frame 60 and destroys part, the owner of the next call, which is due in that
    // frame too.
    engine.delayedCall(1, this, [this] { sprite.reset(); });
    engine.delayedCall(1, part, say("from the grave"));
    frames(60);
    EXPECT_EQ(said, "");
}

TEST_F(TweenTest, AChainOfCallsDoesNotDrift) {
    engine.delayedCall(0.11, this, &TweenTest::again);
    // 0.11 s is 6.6 frames. Were each wait rounded up to 7, the 6600 frames would hold only 942
    // calls, not 1000.
    frames(110 * kFrameRate);
    EXPECT_EQ(rounds, 1000);
}

TEST_F(TweenTest, YoyoCurveAndWholeNumbers) {
    // Three repeats make four passes: alpha is 0 at frame 30, 1 at 60, 0 at 90 and 1 from 120.
    engine.to(sprite, 0.5, {.alpha = 0}).yoyo(3);
    engine.to(sprite, 1, {.x = 100, .y = 0}).via({50, -80}).ease(Ease::Linear);
    engine.to(this, 1).field(rounds, 7).ease(Ease::Linear);
    frames(30);
    EXPECT_NEAR(sprite->alpha, 0, 1e-6);
    // Halfway along a quadratic curve the control point weighs 2 * 0.5 * 0.5, and -80 * 0.5 = -40.
    EXPECT_NEAR(sprite->y, -40, 1e-6);
    EXPECT_EQ(rounds, 3);
    frames(60);
    EXPECT_NEAR(sprite->alpha, 0, 1e-6);
    frames(60);
    EXPECT_EQ(sprite->alpha, 1);
    EXPECT_EQ(rounds, 7);
}

TEST_F(TweenTest, ATimelineRunsInTurnAndChangesSpeedMidway) {
    Timeline timeline;
    timeline.append(engine.to(sprite, 1, {.x = 10}).delay(1));
    timeline.append(engine.to(sprite, 1, {.x = 0}).onComplete(this, say("end")));
    frames(60);
    // One second has gone on the delay. At double speed the remaining two seconds take 60 frames.
    timeline.setTimeScale(2);
    frames(30);
    EXPECT_NEAR(sprite->x, 10, 1e-6);
    frames(29);
    EXPECT_EQ(said, "");
    frames(1);
    EXPECT_EQ(said, "end");
}

}  // namespace
}  // namespace qb
