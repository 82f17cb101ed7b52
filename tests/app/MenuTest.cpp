/*
 * Drives the menu of the running app by touch and checks it by the screen, the stored volumes and
 * the sound itself. The tests of sound mix a stretch of audio and measure its energy, so they tell
 * real silence from a volume that merely reads 0. A second `launch` within a test restarts the app
 * on the same storage folder.
 */
#include <cmath>
#include <numeric>

#include "app/AppTest.h"
#include "app/Pellmark.h"
#include "platform/audio/Mixer.h"

namespace qb {
namespace {

using testing::ElementsAre;

class MenuTest : public AppTest {
protected:
    /// The knobs from the top: music, effects, voice.
    std::vector<Point> knobs() const {
        std::vector<Point> found;
        for (const auto& image : state().images) {
            if (image.name == "Options_Slider") found.push_back(image.centre);
        }
        return found;
    }

    static double loudness() {
        std::vector<float> samples(Mixer::kSampleRate);
        Mixer::current().mix(samples);
        // The first half is left out, as changes of volume are eased in.
        const auto half = samples.begin() + std::ssize(samples) / 2;
        // The second half multiplied by itself gives the sum of its squares, which is 0 only if
        // the samples there are silent.
        return std::inner_product(half, samples.end(), half, 0.0);
    }
};

TEST_F(MenuTest, OpensWithMusicOnEveryDevice) {
    for (const Device& device : devices()) {
        SCOPED_TRACE(device.name);
        launch(device.name);
        EXPECT_THAT(state().sounds, ElementsAre("Menu"));

        const BitmapData screen = player->screenshot();
        EXPECT_EQ(screen.rect(), (IntRect{0, 0, device.width, device.height}));
        // Two opposite corners that are not black rule out bars along the screen's edges.
        EXPECT_NE(screen.getPixel(0, 0), kBlack);
        EXPECT_NE(screen.getPixel(device.width - 1, device.height - 1), kBlack);

        player->tap(Route::kOptions);
        EXPECT_TRUE(state().shows("Quillbury_Audio"));
    }
}

TEST_F(MenuTest, VolumesAreClampedStoredAndFoundAgain) {
    launch();
    player->tap(Route::kOptions);
    const auto before = knobs();
    ASSERT_EQ(before.size(), 3U);
    // Dragged to x = 0, the music must clamp to exactly 0, while the voice moves 300 to the left
    // and lands between its ends.
    player->drag(before[0], {0, 700}, 0.2);
    player->drag(before[2], before[2] - Point{300, 0}, 0.2);
    const auto after = knobs();
    // Copied now, since the relaunch below loads the static anew.
    const double voice = Pellmark::voiceVolume;
    EXPECT_THAT(voice, testing::AllOf(testing::Gt(0.1), testing::Lt(0.5)));
    EXPECT_GT(loudness(), 0) << "the loop takes its volume only when the pop-up closes";

    player->tap(Route::kOptions);
    EXPECT_TRUE(state().shows("Quillbury_Audio")) << "only OK closes it";
    tapImage("Dialog_Button_Normal_s");
    EXPECT_FALSE(state().shows("Quillbury_Audio"));
    EXPECT_EQ(loudness(), 0);

    launch();
    EXPECT_EQ(Pellmark::musicVolume, 0);
    EXPECT_EQ(Pellmark::soundVolume, 1);
    EXPECT_EQ(Pellmark::voiceVolume, voice);
    player->tap(Route::kOptions);
    EXPECT_NEAR(knobs()[2].x, after[2].x, 1e-6);
}

TEST_F(MenuTest, TheBackgroundIsSilentAndStill) {
    launch();
    // The finger is not lifted: going to the background has to cancel the touch.
    player->down(1, Route::kOptions);
    player->background();
    EXPECT_FALSE(state().gpuRunning);
    EXPECT_FALSE(state().shows("Quillbury_Audio")) << "a cancelled touch is no tap";
    EXPECT_EQ(loudness(), 0);

    player->foreground();
    EXPECT_TRUE(state().gpuRunning);
    EXPECT_GT(loudness(), 0);
    player->tap(Route::kOptions);
    EXPECT_TRUE(state().shows("Quillbury_Audio"));
}

TEST_F(MenuTest, NoFrameIsDrawnWhileNothingMoves) {
    launch();
    player->wait(1);
    Runtime& runtime = player->host().runtime();
    // Takes up what is still to be drawn, so that the next call, a second later, finds nothing
    // changed.
    EXPECT_TRUE(runtime.compose());
    player->wait(1);
    EXPECT_FALSE(runtime.compose());
    player->down(1, Route::kOptions);
    EXPECT_TRUE(runtime.compose());
}

}  // namespace
}  // namespace qb
