/*
 * Steps a clip of three frames, "a", "b" and "c", with a clock and writes down what shows and when
 * it completes. At 10 frames a second, each step of 0.1 s moves on by one frame.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"

namespace qb {
namespace {

class MovieClipTest : public testing::Test, public Owner {
protected:
    MovieClipTest() {
        const Texture sheet = Texture::fromColor(1, 1, 0);
        for (const char* name : {"a", "b", "c"})
            frames.push_back(sheet.subTexture({0, 0, 1, 1}, name));
        clip = make<MovieClip>(frames, 10);
        clip->addEventListener(Event::COMPLETE, this, [this] { seen += "!"; });
        clock.add(clip);
        // Adding the clip again must not make it run at double speed.
        clock.add(clip);
    }

    /// What shows at each of the next frames, with "!" for a completion.
    std::string run(int count) {
        seen.clear();
        for (int i = 0; i < count; ++i) {
            clock.advanceTime(0.1);
            seen += clip->texture.name();
        }
        return seen;
    }

    std::vector<Texture> frames;
    Ref<MovieClip> clip;
    AnimationClock clock;
    std::string seen;
};

TEST_F(MovieClipTest, ALoopReportsEveryEndEvenInOneLongStep) {
    EXPECT_EQ(run(6), "bc!abc!a");
    // 0.6 s is six frames, twice round the clip, so two completions are due in one step.
    clock.advanceTime(0.6);
    EXPECT_EQ(seen, "bc!abc!a!!");
}

TEST_F(MovieClipTest, ItEndsOnceRunsBackAndRewindsWhenStopped) {
    clip->loop = false;
    // The end is reported once, on the step after "c" first shows, and then the last frame stays.
    // Backwards, the same holds for "a".
    EXPECT_EQ(run(5), "bc!ccc");
    clip->setBackwards(true);
    EXPECT_EQ(run(4), "ba!aa");
    clip->setBackwards(false);
    EXPECT_EQ(run(1), "b");
    clip->stop();
    EXPECT_EQ(run(2), "aa");
}

TEST_F(MovieClipTest, ItOwnsItsFrameList) {
    clip->removeFrameAt(0);
    // With "b" and "c" left the round takes two steps, while the list it was made from keeps its
    // three frames.
    EXPECT_EQ(run(3), "c!bc");
    EXPECT_EQ(MovieClip(frames).numFrames(), 3);
}

TEST_F(MovieClipTest, AClockSurvivesWhatItsEntriesDoToIt) {
    // Drops the fixture's reference to the clip while the clock is still advancing it.
    clip->addEventListener(Event::COMPLETE, this, [this] { clip.reset(); });
    clock.delayCall(1, this, [this] { clock.purge(); });
    // Both calls fall due in the second step, at 1.8 s. The first purges the clock, so this one
    // must not run although it was already due.
    clock.delayCall(1, this, [this] { seen += "purged"; });
    clock.advanceTime(0.9);
    clock.advanceTime(0.9);
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(seen.find("purged"), std::string::npos);
}

}  // namespace
}  // namespace qb
