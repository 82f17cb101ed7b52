/*
 * Tests the comic, the countdown and the particle emitter one at a time, with no game around them.
 * They are put on the stage of a launched app, where the player lets time pass before the test
 * looks again. The test of burst directions leaves its emitter off the stage, because it wants the
 * velocities as they were first drawn.
 */
#include "app/AppTest.h"
#include "app/ui/Comic.h"
#include "app/ui/CountDown.h"
#include "app/utils/ParticleSystem/ParticleEmitter.h"
#include "platform/base/FrameClock.h"
#include "platform/display/GpuStage.h"

namespace qb {
namespace {

class GameWidgetsTest : public AppTest {
protected:
    void SetUp() override { launch(); }

    static TexturedParticle& particle(const ParticleEmitter& emitter, int index) {
        return dynamic_cast<TexturedParticle&>(*emitter.childAt(index));
    }
};

TEST_F(GameWidgetsTest, TheComicOffersPlayOnlyWhenBothItAndTheGameAreReady) {
    const auto early = gpuStage().add<Comic>("PAGE_01", "Intro_01");
    // This is the game's half of the condition. The comic is not ready yet, so Play has to wait,
    // here for two frames at most.
    early->showSkip();
    EXPECT_FALSE(state().shows("Play"));
    player->frames(2);
    tapImage("Play");
    EXPECT_EQ(early->parent(), nullptr);

    const auto late = gpuStage().add<Comic>("PAGE_01", "Intro_01");
    player->wait(3);
    EXPECT_FALSE(state().shows("Play"));
    late->showSkip();
    player->wait(0.9);
    EXPECT_TRUE(state().shows("Play"));
    EXPECT_FALSE(state().shows("Play_Down"));
    player->wait(0.5);
    EXPECT_TRUE(state().shows("Play_Down")) << "the glow";
}

TEST_F(GameWidgetsTest, TheCountdownKeepsItsBeatAndThenGoes) {
    const auto countDown = gpuStage().place<CountDown>({683, 384}, "go!");
    const auto start = getTimer();
    std::int64_t doneAfter = 0;
    countDown->addEventListener(CountDown::COUNT_DONE, &gpuStage(),
                                [&] { doneAfter = getTimer() - start; });
    countDown->start(true, 6);

    // The 6 given to start delays the 3 by 6000 ms. From there the steps are 1100, 1100 and 1300,
    // and COUNT_DONE follows 1400 after GO!, at 10900.
    for (const auto& [text, from] :
         {std::pair{"3", 6000}, {"2", 7100}, {"1", 8200}, {"GO!", 9500}}) {
        ASSERT_TRUE(player->waitUntil([this, due = text] { return state().says(due); })) << text;
        EXPECT_NEAR(getTimer() - start, from, 20) << text;
    }
    player->wait(2);
    EXPECT_EQ(doneAfter, 10900);
    EXPECT_EQ(countDown->parent(), nullptr);
}

TEST_F(GameWidgetsTest, BurstsFlyInTheirDirection) {
    struct Case {
        void (ParticleEmitter::*create)(const Burst&);
        IntPoint force;
        Rect velocities;
    };
    // A plain burst spreads as far as the force to both sides of zero. A directed one does so
    // across its direction and stays within 100 of the force along it: -550 gives -650 to -450.
    const std::vector<Case> cases{
        {&ParticleEmitter::CreateBurst, {250, 50}, Rect::fromEdges(-250, -50, 250, 50)},
        {&ParticleEmitter::CreateVerticalBurst,
         {250, -550},
         Rect::fromEdges(-250, -650, 250, -450)},
        {&ParticleEmitter::CreateHorizontalBurst, {-200, 30}, Rect::fromEdges(-300, -30, -100, 30)},
    };
    for (const auto& [create, force, velocities] : cases) {
        const auto emitter = make<ParticleEmitter>(Texture{});
        (*emitter.*create)({.count = 5000, .force = force});
        Rect reached;
        for (int i = 0; i < emitter->numChildren(); ++i) {
            const Point velocity = particle(*emitter, i).velocity;
            // A union passes over empty rectangles, so a velocity is given a size of 1 by 1. From
            // -250 to 250 that makes a width of 501, and the 1 is taken off below.
            reached = reached.united({velocity.x, velocity.y, 1, 1});
        }
        reached.width -= 1;
        reached.height -= 1;
        EXPECT_EQ(reached, velocities);
    }
}

TEST_F(GameWidgetsTest, AParticleFallsSpinsAndFadesInItsLastHalfSecond) {
    const auto emitter = gpuStage().add<ParticleEmitter>(Texture{});
    emitter->CreateBurst({.count = 1, .force = {}, .lifeSpan = 2, .fadeOut = true, .rotate = true});
    player->wait(1.5);
    EXPECT_NEAR(particle(*emitter, 0).y, 500 * 1.5 * 1.5 / 2, 10);
    EXPECT_NEAR(degrees(particle(*emitter, 0).rotation), 90 * 5, 0.01);
    EXPECT_EQ(particle(*emitter, 0).alpha, 1);
    player->wait(0.25);
    // The fade runs from 1 at 1.5 seconds to 0 at the life span of 2, so 1.75 is halfway.
    EXPECT_NEAR(particle(*emitter, 0).alpha, 0.5, 0.01);
    player->wait(0.25);
    EXPECT_EQ(emitter->numChildren(), 0);
}

}  // namespace
}  // namespace qb
