/*
 * Checks what the app settles as it starts: device class, stage size, splash timing and stored
 * settings, and also the back key and the file helpers. `start` runs no frame, so a check right
 * after it sees the app as just constructed. A second `start` quits the first app and goes on with
 * the same storage folder.
 */
#include "app/AppTest.h"
#include "app/Pellmark.h"
#include "app/core/DeviceInfo.h"
#include "app/core/Utils.h"
#include "platform/base/FrameClock.h"
#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/storage/Storage.h"
#include "support/FullDisk.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// It is an `Owner` too, so that a test can own the listeners it adds.
class StartUpTest : public AppTest, public Owner {};

TEST(DeviceInfo, TellsSlowDevicesFromFastOnes) {
    // Version parts must compare as numbers, not as text: 3.0.8 is slow and 3.0.31 is fast. On iOS
    // the model number decides, as with iPad1 and iPad2, and an iPad without one counts as slow.
    for (const char* os : {"iPhone OS 5.1 iPad1,1", "iPhone OS 6 iPod4,1", "iPhone OS 6 iPhone3,2",
                           "iPhone OS 6 iPadX", "Linux 2.6.35-g1", "Linux 3.0.8", "Linux 4.0.9",
                           "Linux 5.0", "Linux"}) {
        EXPECT_TRUE(DeviceInfo::parse(os).isSlow) << os;
    }
    for (const char* os : {"iPhone OS 7 iPad2,1", "iPhone OS 7 iPod5,1", "iPhone OS 7 iPhone4,1",
                           "iPhone OS 7 Watch1", "iPhone OS", "Linux 3.0.31", "Linux 3.4.0-perf",
                           "QNX 6", "Desktop", ""}) {
        EXPECT_FALSE(DeviceInfo::parse(os).isSlow) << os;
    }
}

TEST_F(StartUpTest, TheStageCoversEachScreen) {
    start("ipad");
    // The stage is 1366 wide and centred, so on a screen 1024 wide (1366 - 1024) / 2 = 171 units
    // hang over at either side.
    EXPECT_EQ(gpuStage().viewport(), (Rect{-171, 0, 1366, 768}));
    EXPECT_EQ(Pellmark::VIEWPORT_OFFSET, 171);
    EXPECT_EQ(Pellmark::SCALE_FACTOR, 1);

    start("ipad-retina");
    EXPECT_EQ(gpuStage().viewport(), (Rect{-342, 0, 2732, 1536}));
    EXPECT_EQ(Pellmark::VIEWPORT_OFFSET, -341);
    EXPECT_EQ(Pellmark::SCALE_FACTOR, 2);
    EXPECT_FALSE(Pellmark::mipmapsEnabled);

    start("android-old");
    EXPECT_TRUE(Pellmark::mipmapsEnabled);
    player->host().runtime().resizeScreen(1366, 600);
    // A screen 600 high cuts 168 off the stage's 768, which is 84 at the top and 84 at the bottom.
    EXPECT_EQ(gpuStage().viewport(), (Rect{0, -84, 1366, 768}));
}

TEST_F(StartUpTest, TheSplashTakesThreeSecondsAndTapsHurryIt) {
    start();
    EXPECT_TRUE(state().shows("startup"));
    player->wait(2);
    EXPECT_FALSE(state().shows("startup"));
    EXPECT_TRUE(state().shows("zumbrel_splash"));
    ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
    EXPECT_NEAR(getTimer(), 150 + 3000 + 200, 20);
    EXPECT_FALSE(Root::assets().hasTexture("zumbrel_splash"));

    start();
    player->wait(0.35);
    player->tap({683, 384});
    ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
    // The tap counts from about 400 ms, when 250 of the splash's 3000 have passed. The other 2750
    // run 1.5 times as fast and take about 1833, so the menu comes near 2433 instead of 3350.
    EXPECT_NEAR(getTimer(), 400 + 2750 / 1.5 + 200, 20);
}

TEST_F(StartUpTest, StoredSettingsOfTheWrongKindCountAsMissing) {
    start();
    PersistentObject& before = Quillbury::savedVariablesObject();
    before.set("musicVolume", "loud");
    // 0 is a valid volume and must survive, while -1 is out of range and gives 1, not the nearest
    // limit.
    before.set("voiceVolume", 0);
    before.set("soundVolume", -1);
    before.set("lastNameEntered", 7);
    before.flush();

    start();
    EXPECT_EQ(Pellmark::musicVolume, 0.3);
    EXPECT_EQ(Pellmark::voiceVolume, 0);
    EXPECT_EQ(Pellmark::soundVolume, 1);
    EXPECT_EQ(Quillbury::savedVariablesObject().getNumber("musicVolume"), 0.3);
    EXPECT_EQ(Quillbury::savedVariablesObject().getText("lastNameEntered"), "");
}

TEST_F(StartUpTest, TheBackKeyLeavesThroughTheBackgroundExceptOnIos) {
    for (const auto& [device, leaves] :
         {std::pair{"desktop", true}, {"android", true}, {"ipad", false}}) {
        int deactivations = 0;
        launch(device);
        application().addEventListener(Application::DEACTIVATE, this, [&] { ++deactivations; });
        player->keyBack();
        EXPECT_EQ(player->exited(), leaves) << device;
        quit();
        // Counted after `quit`, so leaving by the key and then quitting must together deactivate
        // the app once, not twice.
        EXPECT_EQ(deactivations, 1);
    }
}

TEST_F(StartUpTest, FileHelpersLogFailuresAndKeepTheOldFile) {
    start();
    LogCapture log;
    Utils::saveStringFile("old é", "note.txt");
    Utils::deleteFile("never there");
    EXPECT_THAT(log.traces, ElementsAre());
    {
        const FullDisk full(1);
        Utils::saveStringFile("new", "note.txt");
    }
    // The storage is a folder inside `folder`, so this name would land beside it and has to be
    // refused.
    Utils::saveStringFile("out", "../note.txt");
    EXPECT_EQ(Utils::loadStringFile("note.txt"), "old é");
    EXPECT_EQ(Utils::loadStringFile("other.txt"), "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "note.txt"));
    EXPECT_THAT(log.traces, ElementsAre(StartsWith("Failed to save file 'note.txt'. "),
                                        StartsWith("Failed to save file '../note.txt'. "),
                                        StartsWith("Failed to load file 'other.txt'. ")));
}

}  // namespace
}  // namespace qb
