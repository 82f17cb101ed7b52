/*
 * Checks the helpers that need a running app: tweens, sounds, memory and screenshots. The
 * fixture's constructor launches it, so each test can use the player and the shared services at
 * once.
 */
#include "app/AppTest.h"
#include "app/Sketches.h"
#include "app/core/App.h"
#include "app/core/UtilsDisplay.h"
#include "app/core/UtilsRuntime.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenEngine.h"
#include "support/FullDisk.h"

namespace qb::Utils {
namespace {

class UtilsRuntime : public AppTest {
protected:
    UtilsRuntime() { launch(); }
};

TEST_F(UtilsRuntime, AKilledTweenStandsStillAndNeverCompletes) {
    const auto sprite = make<Sprite>();
    killTween(tweens().to(sprite, 0.1, {.x = 9}).onComplete(sprite.get(), [] { ADD_FAILURE(); }));
    player->wait(0.5);
    EXPECT_EQ(sprite->x, 0);
    // The killed tween is only held: resuming carries it to 9, but its completion callback must
    // still stay silent.
    tweens().resumeAll();
    player->wait(0.5);
    EXPECT_EQ(sprite->x, 9);
}

TEST_F(UtilsRuntime, ASoundIsLoadedAndPlayedOnce) {
    playSound("audio/IndividualWords/AND.mp3", 0.5);
    playSound("audio/none.mp3", 1);
    EXPECT_TRUE(player->waitUntil([&] { return state().plays("AND"); }));
    EXPECT_TRUE(player->waitUntil([&] { return !state().plays("AND"); }));

    missingAssetsExpected = true;
    EXPECT_THAT(assetTree().missing(), testing::ElementsAre("audio/none.mp3"));
}

TEST_F(UtilsRuntime, MemoryIsInMegabytes) {
    const double before = getMemory();
    // 4096 * 4096 pixels of 4 bytes each are 64 megabytes.
    const BitmapData large(4096, 4096, true, kRed);
    EXPECT_NEAR(getMemory() - before, 64, 32);
}

TEST_F(UtilsRuntime, AScreenShotIsNamedAfterTheClassAndReportedOnlyWhenSaved) {
    std::vector<std::string> log;
    App::Setup(nullptr, {[&](const std::string& line, bool) { log.push_back(line); }});
    const Ref<DisplayObject> object = spriteOf({"rgg", "rgg"});

    TakeScreenShot(*object, {1, 0, 2, 2});
    {
        const FullDisk full;
        // This shot is of a red pixel and must not be saved: both files below are green and come
        // from the first shot.
        TakeScreenShot(*object, {0, 0, 1, 1});
    }
    // The logger refers to the local list, so it is taken out before the list goes.
    App::Setup(nullptr, {});

    const auto saved = [](const char* name) {
        return sketchOf(*decodeImage(*storage().read(name)));
    };
    EXPECT_THAT(log,
                testing::ElementsAre("Screenshot taken!", testing::StartsWith("Failed to save")));
    EXPECT_EQ(saved("Sprite_screenshot.png"), Sketch(2, "gg"));
    EXPECT_EQ(saved("Sprite.png"), Sketch(93, std::string(121, 'g')));
}

}  // namespace
}  // namespace qb::Utils
