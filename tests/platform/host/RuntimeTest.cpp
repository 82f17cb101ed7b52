#include <string>

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/host/HeadlessHost.h"
#include "platform/tween/TweenEngine.h"

namespace qb {
namespace {

struct RuntimeTest : testing::Test, Owner {
    HeadlessHost host{{}};
    std::string heard;
};

// A screen that the GPU stage no longer draws still has its timers: the slow coloring book and
// the pages of the native layer count on them.
TEST_F(RuntimeTest, TweensAndTheNativeStageRunWhileTheGpuStageIsStopped) {
    const auto onGpu = gpuStage().add<Quad>(10, 10);
    const auto onNative = nativeStage().add<Quad>(10, 10);
    onGpu->addEventListener(EnterFrameEvent::ENTER_FRAME, this, [this] { heard += "g"; });
    onNative->addEventListener(EnterFrameEvent::ENTER_FRAME, this, [this] { heard += "n"; });
    gpuStage().clock().delayCall(0.5, this, [this] { heard += " gpu clock"; });
    tweens().delayedCall(0.5, this, [this] { heard += " tween"; });
    tweens().to(onNative, 1, {.x = 100}).ease(Ease::Linear);

    gpuStage().stop();
    host.runFrames(60);
    EXPECT_EQ(heard, std::string(29, 'n') + " tween" + std::string(31, 'n'));
    EXPECT_EQ(onNative->x, 100);

    heard.clear();
    gpuStage().start();
    host.runFrames(30);
    std::string expected;
    for (int frame = 1; frame < 30; ++frame) expected += "gn";
    EXPECT_EQ(heard, expected + " gpu clockgn") << "the stage's clock stood still while stopped";
}

}  // namespace
}  // namespace qb
