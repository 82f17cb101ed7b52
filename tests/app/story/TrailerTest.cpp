/*
 * Plays the trailer scene through its buttons on several kinds of device and checks what is seen,
 * heard and logged. The tests reach the scene through open() or by tapping from the launch, then
 * move time on with the player's waits. The video begins about a second after entry, so tests stop
 * just short of that moment and then step past it. picture() samples the frame so that stills can
 * be compared, and expectOnlyTheMenu() is the shared check after leaving.
 */
#include <optional>
#include <utility>
#include <vector>

#include "app/AppTest.h"
#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/storage/Analytics.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Point kBack{330, 720};
constexpr Point kPlay{600, 720};
constexpr Point kPause{715, 720};
constexpr const char* kTrailer = "Video_01_android";
constexpr const char* kFile = "videos/Video_01_android.mp4";

class TrailerTest : public AppTest {
protected:
    void open(std::string_view device = "desktop") {
        launch(device);
        ASSERT_TRUE(Route::enter(*player, Route::kTrailer, "Video"));
        player->frames(1);
    }

    /// The colours just inside the corners of the frame's opening, and some from its middle.
    std::vector<Rgb> picture() const {
        const BitmapData screen = player->screenshot();
        std::vector<Rgb> colours;
        // Four columns of three samples give twelve colours in a fixed order, so two pictures can
        // be compared as whole vectors. The points are in stage units, which toScreen() turns into
        // device pixels.
        for (const double x : {176, 500, 850, 1190}) {
            for (const double y : {101, 384, 667}) {
                const Point pixel = player->toScreen({x, y});
                colours.push_back(
                    screen.getPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
            }
        }
        return colours;
    }

    void expectOnlyTheMenu() {
        ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
        // Two seconds are longer than the trailer's delay, so a start that was not cancelled would
        // show up in the sounds.
        player->wait(2);
        EXPECT_THAT(state().sounds, ElementsAre("Menu"));
        EXPECT_TRUE(state().shows("Story"));
        EXPECT_EQ(gpuStage().overlay().numChildren(), 0);
        EXPECT_TRUE(!videoPlane() || videoPlane()->numChildren() == 0);
        EXPECT_FALSE(application().keepAwake);
    }
};

TEST_F(TrailerTest, IsPlayedPausedRestartedAndLeftWithAPlaneAndWithout) {
    // Where the picture goes on the plane, in device pixels; none means there is no plane.
    const std::vector<std::pair<const char*, std::optional<Rect>>> devices{
        {"desktop", std::nullopt},
        {"ipad", Rect{0, 96, 1024, 576}},
        {"ipad-retina", Rect{0, 192, 2048, 1152}},
        {"android-old", std::nullopt}};
    for (const auto& [device, onPlane] : devices) {
        SCOPED_TRACE(device);
        open(device);
        EXPECT_TRUE(application().keepAwake);
        ASSERT_EQ(videoPlane() != nullptr, onPlane.has_value());
        if (onPlane) {
            ASSERT_EQ(videoPlane()->numChildren(), 1);
            EXPECT_EQ(videoPlane()->childAt(0)->bounds(), *onPlane);
        }
        const Rgb playButton = colorAt(kPlay);
        // 0.9 seconds end just before the start, and the next wait allows 0.2 more, which pins the
        // start to about one second.
        player->wait(0.9);
        EXPECT_THAT(picture(), Each(kBlack));

        ASSERT_TRUE(player->waitUntil([&] { return state().plays(kTrailer); }, 0.2));
        const std::vector<Rgb> first = picture();
        EXPECT_THAT(first, Each(testing::Ne(kBlack)));
        EXPECT_EQ(colorAt(kPlay), playButton);
        player->wait(2);

        player->down(0, kPause);
        EXPECT_TRUE(state().shows("PAUSE_Over"));
        player->up(0);
        EXPECT_FALSE(state().shows("PAUSE_Over"));
        // The video has run for two seconds since the first picture, so the pause must hold a
        // different one. The next tap on Pause resumes it.
        const std::vector<Rgb> paused = picture();
        EXPECT_NE(paused, first);
        player->wait(1);
        EXPECT_EQ(picture(), paused);
        EXPECT_FALSE(state().plays(kTrailer));
        player->tap(kPause);
        player->wait(1);
        EXPECT_NE(picture(), paused);

        player->tap(kPause);
        // Play starts the video over on the press itself: before the release the picture equals
        // the first one again, although the video was paused.
        player->down(0, kPlay);
        EXPECT_TRUE(state().shows("Play_Over"));
        EXPECT_TRUE(state().plays(kTrailer));
        EXPECT_EQ(picture(), first);
        player->up(0);
        player->tap(kPause);
        EXPECT_FALSE(state().plays(kTrailer));

        // The press begins on Back and ends elsewhere, yet it still leads to the menu.
        player->drag(kBack, {683, 300}, 0.2);
        expectOnlyTheMenu();
    }
    EXPECT_THAT(contentOf(options.runtime.storage / Analytics::kFileName),
                HasSubstr("video_scene"));
}

TEST_F(TrailerTest, OutlastsTheBackgroundAndKeepsItsLastPicture) {
    open();
    player->tap(kPause);
    player->wait(1.1);
    EXPECT_TRUE(state().plays(kTrailer)) << "an early Pause holds nothing back";

    player->down(0, kBack);
    player->background();
    player->foreground();
    // Going to the background drops the press on Back, so the scene stays and the video runs on.
    // It still plays 29 seconds later and has ended after 16 more.
    EXPECT_FALSE(state().shows("Back_2"));
    player->wait(29);
    EXPECT_TRUE(state().plays(kTrailer));
    player->wait(16);
    EXPECT_FALSE(state().plays(kTrailer));
    EXPECT_THAT(picture(), Each(testing::Ne(kBlack)));

    player->tap(kPlay);
    EXPECT_TRUE(state().plays(kTrailer));
}

TEST_F(TrailerTest, DoesNotStartInTheBackground) {
    launch();
    tapImage("Trailer");
    ASSERT_TRUE(player->waitUntil([&] { return state().scene == "Video"; }));
    player->background();
    // Three seconds exceed the delay, so the start must wait until the app is back in front.
    player->wait(3);
    EXPECT_THAT(state().sounds, testing::Not(testing::Contains(kTrailer)));
    player->foreground();
    player->wait(1.1);
    EXPECT_THAT(state().sounds, testing::Contains(kTrailer));
}

TEST_F(TrailerTest, BackInTheFirstSecondCancelsTheStart) {
    open();
    player->tap(kBack);
    expectOnlyTheMenu();
}

TEST_F(TrailerTest, ADamagedOrMissingFileLeavesTheFrameAndBack) {
    const std::filesystem::path file = ownAsset(kFile);
    std::filesystem::resize_file(file, 5000);
    // The first visit finds the file cut to 5000 bytes, the second finds it removed. Both must log
    // exactly one error.
    for (int visit = 0; visit < 2; ++visit) {
        open();
        const LogCapture log;
        player->wait(2);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(kFile)));
        EXPECT_TRUE(state().shows("BG"));
        player->tap(kPause);
        player->tap(kBack);
        expectOnlyTheMenu();
        std::filesystem::remove(file);
    }
}

}  // namespace
}  // namespace qb
