/*
 * Plays generated clips and reads back picture, sound and status. Each picture's number is coded
 * in its grey, so one pixel tells which picture shows. The tests move time on by skipping or
 * listening to the mixer, and the picture follows, even for a clip without sound. Files open on
 * workers, so the fixture's play() waits for them before a test looks.
 */
#include <gmock/gmock.h>

#include "platform/audio/Listening.h"
#include "platform/base/Log.h"
#include "platform/base/Workers.h"
#include "platform/display/Stage.h"
#include "platform/video/Clip.h"
#include "platform/video/VideoStream.h"
#include "platform/video/VideoSurface.h"

namespace qb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum VideoStatus;

class VideoStreamTest : public testing::Test, public Owner {
protected:
    VideoStreamTest() {
        stream.onStatus = {this, [this](VideoStatus status) { statuses.push_back(status); }};
    }

    void play(const std::filesystem::path& file) {
        stream.play(file);
        workers.finish();
    }

    /// The number of the picture that shows once `seconds` more have passed.
    double pictureAfter(double seconds) {
        // The skip comes first, so that the end is looked for at the new time. The pixel read lies
        // in the grey, above the band that begins at row 32.
        mixer.skip(framesIn(seconds));
        stream.checkForEnd();
        return Clip::numberOf(stream.picture()->getPixel(50, 10));
    }

    // Pictures are two grey levels apart. This allows 1.5 levels of coding error and still tells
    // neighbours apart.
    static constexpr double kSamePicture = 0.75;

    LogCapture log;
    Workers workers;
    Mixer mixer;
    VideoStream stream;
    std::vector<VideoStatus> statuses;
};

TEST_F(VideoStreamTest, PictureAndSoundKeepTogether) {
    const Clip clip;
    stream.setVolume(0.5);
    play(clip.path());
    EXPECT_THAT(mixer.playing(), ElementsAre("clip"));

    std::vector<float> sound;
    for (int frame = 0; frame < 120; ++frame) {
        // 25 pictures over 60 frames, rounded down: frame 59 gives 24, frame 60 gives 25.
        const int due = frame * Clip::kRate / 60;
        EXPECT_NEAR(pictureAfter(0), due, kSamePicture) << frame;
        const Heard heard = listen(1.0 / 60);
        sound.insert(sound.end(), heard.left.begin(), heard.left.end());
        EXPECT_LT(std::ranges::max(heard.right), 0.01);
    }
    const auto beep = std::ranges::find_if(sound, [](float sample) { return sample > 0.1; });
    EXPECT_NEAR(beep - sound.begin(), framesIn(1), framesIn(0.001));
    // The clip's amplitude of 0.5 at half volume.
    EXPECT_NEAR(std::ranges::max(sound), 0.25, 0.04);

    const BitmapData& picture = *stream.picture();
    EXPECT_EQ(picture.rect(), (IntRect{0, 0, 100, 56}));
    for (const auto channel : {redOf, greenOf, blueOf, alphaOf}) {
        EXPECT_NEAR(channel(picture.row(55)[99]), channel(opaque(Clip::kBand)), 4);
    }
}

TEST_F(VideoStreamTest, PausesJumpsAheadKeepsItsLastPictureAndStartsAgain) {
    // With -an the clip has no sound, and the times must come out the same.
    for (const char* options : {"", "-an"}) {
        SCOPED_TRACE(options);
        const Clip clip(options);
        statuses.clear();
        play(clip.path());
        EXPECT_NEAR(pictureAfter(0.4), 10, kSamePicture);
        stream.pause();
        EXPECT_NEAR(pictureAfter(5), 10, kSamePicture);
        stream.resume();
        // 0.4 + 3 = 3.4 s, and 3.4 * 25 = 85. The 5 s of pause do not count, and the picture runs
        // on although the sound ended at 2 s.
        EXPECT_NEAR(pictureAfter(3), 85, kSamePicture);
        EXPECT_NEAR(pictureAfter(5), Clip::kLastPicture, kSamePicture);
        EXPECT_NEAR(pictureAfter(5), Clip::kLastPicture, kSamePicture);
        EXPECT_THAT(statuses, ElementsAre(Started, Ended));

        stream.pause();
        // Playing anew also lifts the pause: 0.2 * 25 = 5.
        play(clip.path());
        EXPECT_NEAR(pictureAfter(0.2), 5, kSamePicture);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(VideoStreamTest, ASurfaceStretchesThePictureAndChangesOnlyWhenItDoes) {
    /// Keeps what was last drawn.
    struct Recorder : Painter {
        void draw(const Texture& drawn, const Rect& area, Paint,
                  const RenderState& state) override {
            texture = drawn;
            where = state.matrix.apply(area);
        }
        void fill(const Rect&, Rgb, const RenderState&) override {}
        Texture texture;
        Rect where;
    } painter;
    const Clip clip, larger("-s 200x112");
    const auto stage = make<Stage>();
    stage->add<VideoSurface>(Rect{171, 96, 1024, 576})->attach(stream);
    // Gives the version of the texture last drawn, or 0 while there is none. Unlike pictureAfter()
    // it does not call checkForEnd(), yet Ended is expected below.
    const auto drawAfter = [&](double seconds) {
        mixer.skip(framesIn(seconds));
        stage->enterFrame();
        stage->render(painter, {});
        return painter.texture.empty() ? 0 : painter.texture.source()->version();
    };
    EXPECT_EQ(drawAfter(0), 0u);
    EXPECT_EQ(stage->hitTest({500, 300}), nullptr);

    play(clip.path());
    const auto first = drawAfter(0);
    EXPECT_EQ(painter.where, (Rect{171, 96, 1024, 576}));
    // A picture lasts 0.04 s: after 0.03 s the first still shows, after 0.05 s the second.
    EXPECT_EQ(drawAfter(0.03), first);
    EXPECT_GT(drawAfter(0.02), first);
    drawAfter(9);
    EXPECT_THAT(statuses, ElementsAre(Started, Ended));

    play(larger.path());
    drawAfter(0);
    EXPECT_EQ(painter.texture.width(), 200);
}

TEST_F(VideoStreamTest, WhatIsAskedWhileTheFileOpensHolds) {
    const Clip clip;
    stream.play(clip.path());
    // Takes the place of the opening begun above, so only one Started comes.
    stream.play(clip.path());
    stream.pause();
    workers.finish();
    EXPECT_NEAR(pictureAfter(1), 0, kSamePicture);
    EXPECT_THAT(statuses, ElementsAre(Started));

    stream.play(clip.path());
    // The finish() below may complete this opening too, but it must not start: the one clip heard
    // belongs to dropped.
    stream.close();
    {
        VideoStream dropped;
        dropped.play(clip.path());
        workers.finish();
        EXPECT_THAT(mixer.playing(), ElementsAre("clip"));
    }
    EXPECT_THAT(mixer.playing(), IsEmpty());
}

TEST_F(VideoStreamTest, ABadFileLogsOneLineAndNothingElse) {
    const Clip cut, scratched, soundOnly("-vn");
    const auto size = file_size(cut.path());
    // The clip is written with its index in front, so the cut file still announces the data it has
    // lost.
    resize_file(cut.path(), size * 3 / 4);
    const auto text = cut.path().parent_path() / "text.mp4";
    std::ofstream(text) << "Once upon a time";
    // Opened for update, the file is not emptied: only a tenth is overwritten, from two thirds on.
    std::fstream(scratched.path()).seekp(size * 2 / 3) << std::string(size / 10, 'x');
    // Catches what is printed to stderr directly, past the log.
    testing::internal::CaptureStderr();

    for (const auto& file : {text / "missing.mp4", text, cut.path(), soundOnly.path()}) {
        log.errors.clear();
        statuses.clear();
        play(file);
        EXPECT_EQ(stream.picture(), nullptr);
        EXPECT_THAT(mixer.playing(), IsEmpty());
        EXPECT_THAT(statuses, ElementsAre(Failed));
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(file)));
    }

    log.errors.clear();
    play(scratched.path());
    // 41 * 0.1 = 4.1 s, just past the clip's 4 s.
    for (int step = 0; step < 41; ++step) {
        listen(0.1);
        pictureAfter(0);
    }
    // Failed is left from the last file of the loop, as statuses was not cleared since.
    EXPECT_THAT(statuses, ElementsAre(Failed, Started, Ended));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace qb::test
