/*
 * Checks decoded sounds and their mixing sample by sample: looping, rates, offsets, pauses, gain,
 * broken files and the audio device. Most tests play a generated MP3, take or skip an exact number
 * of frames, and compare the result with a computed sine or an earlier full play. Where the
 * reference is a computed tone, the tolerance covers the loss from encoding. Where it is the same
 * sound played before, it is far tighter.
 */
#include <latch>

#include <gmock/gmock.h>

#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetTree.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Listening.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Workers.h"
#include "support/TestFiles.h"

namespace qb::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What encoding costs. A tone of 400 Hz that is three samples late is further off than this.
constexpr double kCodecError = 0.07;

class SoundTest : public testing::Test {
protected:
    Mixer mixer;
};

TEST_F(SoundTest, LoopsWithoutAGapAndAtItsOwnPitchWhateverItsRate) {
    for (const int rate : {16000, 22050, 32000, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const auto sound = makeSound("tone", "synth 0.2 sine 400 vol 0.5", rate);
        // The exact length shows that the silence an encoder adds at the ends has been trimmed.
        EXPECT_DOUBLE_EQ(sound->seconds(), 0.2);

        // Three plays of 0.2 s fill the 0.6 s heard. At 400 Hz each holds 80 whole cycles, so one
        // unbroken sine is the right reference and a gap at a seam would shift everything after
        // it.
        const SoundChannel channel = sound->play(0, 3);
        const Heard heard = listen(0.6);
        EXPECT_LT(largestDifference(heard.left, sine(400, 0.5, 0.6)), kCodecError);
        // A sound with one channel goes equally to both sides.
        EXPECT_EQ(heard.left, heard.right);
        EXPECT_FALSE(channel.playing());
        EXPECT_EQ(listen(0.1).peak(), 0);
    }
}

TEST_F(SoundTest, KeepsLeftAndRightApart) {
    // With two channels, sox puts the first tone on the left and the second on the right.
    makeSound("pair", "synth 0.2 sine 400 sine 250 vol 0.5", 44100, 2)->play();
    const Heard heard = listen(0.2);
    EXPECT_LT(largestDifference(heard.left, sine(400, 0.5, 0.2)), kCodecError);
    EXPECT_LT(largestDifference(heard.right, sine(250, 0.5, 0.2)), kCodecError);
}

TEST_F(SoundTest, AnOffsetOrASkipLandsOnTheVerySample) {
    for (const int rate : {22050, 44100}) {
        // Noise does not repeat as a tone does, so landing on a wrong sample cannot go unnoticed.
        const auto sound = makeSound("noise", "synth 3 pinknoise vol 0.5", rate);
        sound->play();
        const Heard whole = listen(3);
        for (const int ms : {20, 1240, 2800}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz from " << ms);
            const auto expected = std::span(whole.left).subspan(framesIn(ms / 1000.0));

            SoundChannel channel = sound->play(ms);
            // Between its first two samples, a resampled start lacks the one before.
            const Heard heard = listen(0.1);
            EXPECT_LT(largestDifference(std::span(heard.left).subspan(2), expected.subspan(2)),
                      1e-4);
            // Positions are in milliseconds: the start plus the 100 heard.
            EXPECT_NEAR(channel.position(), ms + 100, 0.05);
            channel.stop();

            channel = sound->play();
            listen(0.01);
            // 10 ms have already been heard, so for 1240 the skip is 1230 and ends at the same
            // place as the direct start.
            mixer.skip(framesIn((ms - 10) / 1000.0));
            EXPECT_LT(largestDifference(listen(0.1).left, expected), 1e-4);
            channel.stop();
        }
    }
}

TEST_F(SoundTest, EndsOnTimeWithoutBeingHeard) {
    const auto sound = makeSound("tone", "synth 1 sine 400", 22050);
    const struct {
        double startMs;
        // Counts the plays in all, and anything below 1 still plays once.
        int loops;
        double seconds;
    } cases[] = {{0, 0, 1}, {0, 1, 1}, {0, 9999, 9999}, {600, 2, 0.8}, {-50, -1, 1}};
    for (const auto& [startMs, loops, seconds] : cases) {
        const SoundChannel channel = sound->play(startMs, loops);
        // One frame before the end the sound must still be listed, and one frame later it must be
        // gone, even after 9999 rounds.
        mixer.skip(framesIn(seconds) - 1);
        EXPECT_THAT(mixer.playing(), ElementsAre("tone"));
        mixer.skip(1);
        EXPECT_THAT(mixer.playing(), IsEmpty());
        // An ended channel stays at the end of the sound and does not return to 0.
        EXPECT_EQ(channel.position(), 1000);
    }
    // A start beyond the end plays nothing, whatever the number of loops, and neither does a sound
    // without content.
    EXPECT_FALSE(sound->play(5000, 3).playing());
    EXPECT_FALSE(Sound().play().playing());
}

TEST_F(SoundTest, StoppingAndPausingHoldThePosition) {
    SoundChannel channel = makeSound("tone", "synth 1 sine 400")->play(0, 2);
    // 1.2 s into a looped sound of 1 s is 200 ms into the second round. The pause adds nothing and
    // the 0.1 s heard afterwards adds 100, which gives the 300 below.
    mixer.skip(framesIn(1.2));
    channel.setPaused(true);
    EXPECT_EQ(listen(0.1).peak(), 0);
    channel.setPaused(false);
    EXPECT_GT(listen(0.1).peak(), 0.5);
    channel.stop();
    EXPECT_THAT(mixer.playing(), IsEmpty());
    EXPECT_EQ(listen(0.1).peak(), 0);
    EXPECT_EQ(channel.position(), 300);
}

TEST_F(SoundTest, GainIsHeldToOneAndALoudSumIsClipped) {
    const auto sound = makeSound("tone", "synth 0.2 sine 400 vol 0.5");
    // Volume and expected peak for a tone of 0.5: a volume of 7 is held to 1, while negative
    // values and NaN are silent.
    const std::pair<double, double> peaks[] = {{0.5, 0.25}, {7, 0.5}, {-1, 0}, {NAN, 0}};
    for (const auto& [volume, peak] : peaks) {
        sound->play(0, 0, volume);
        EXPECT_NEAR(listen(0.2).peak(), peak, 0.03) << volume;
    }

    // Three equal tones of 0.5 add up to 1.5, which is cut to 1. Their encoding errors are equal
    // too and add up, hence three times the tolerance.
    for (int i = 0; i < 3; ++i) sound->play();
    auto clipped = sine(400, 1.5, 0.2);
    for (float& sample : clipped) sample = std::clamp(sample, -1.0f, 1.0f);
    EXPECT_LT(largestDifference(listen(0.2).left, clipped), 3 * kCodecError);
}

TEST_F(SoundTest, APlayOutlivesTheManagerThatLoadedIt) {
    const TempDir dir;
    const AssetTree tree(dir.path());
    Workers pool;
    putFile(dir.path() / "voice.mp3", asText(makeMp3("synth 1 sine 400 vol 0.5")));
    auto assets = std::make_unique<AssetManager>();
    assets->enqueue("voice.mp3");
    assets->loadQueue({});
    pool.finish();

    const SoundChannel channel = assets->getSound("voice")->play();
    listen(0.2);
    // The manager goes in the middle of the play, so the play itself must keep the samples alive.
    assets.reset();
    const auto tone = sine(400, 0.5, 0.7);
    // The first 0.2 s were heard before, so the reference starts there and covers the next 0.5 s.
    EXPECT_LT(largestDifference(listen(0.5).left, std::span(tone).subspan(framesIn(0.2))),
              kCodecError);
    EXPECT_TRUE(channel.playing());
}

TEST_F(SoundTest, BrokenFilesAreQuietlyRefusedOrPlayedAsFarAsTheyGo) {
    const Bytes good = makeMp3("synth 2 sine 400");
    const Bytes half(good.begin(), good.begin() + std::ssize(good) / 2);
    // The decoder must not write complaints to the error stream, so the stream is captured until
    // the end of the test.
    testing::internal::CaptureStderr();

    for (const Bytes& bytes : {Bytes(), Bytes(5000, 'x'), Bytes(good.begin(), good.begin() + 99)}) {
        EXPECT_FALSE(Sound::fromMp3("broken", bytes)) << bytes.size();
    }
    const auto cut = Sound::fromMp3("cut", half);
    // Half of a 2 s file gives about 1 s. A refusal counts as 0 and fails.
    EXPECT_NEAR(cut ? (*cut)->seconds() : 0, 1, 0.1);

    // A fixed seed makes the damage the same in each run.
    Random random(1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        Bytes bytes = half;
        for (int i = 0; i < 200; ++i) bytes[random.below(bytes.size())] = random.below(256);
        // A scratched file may be refused or played. Those that play are left to sound together.
        if (const auto sound = Sound::fromMp3("scratched", bytes)) (*sound)->play(attempt * 10, 2);
    }
    // However wild the decoded samples are, their sum must stay within the range.
    EXPECT_LE(listen(2.5).peak(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

/// Silence that tells when it is first asked for.
struct Tripwire : SampleSource {
    explicit Tripwire(std::latch& asked) : asked(asked) {}
    int sampleRate() const override { return Mixer::kSampleRate; }
    std::int64_t length() const override { return 1; }
    void read(std::int64_t, std::span<StereoFrame>) override { asked.count_down(); }
    std::latch& asked;
};

TEST_F(SoundTest, TheDeviceDrawsOnTheMixerAndMayBeAbsent) {
    const LogCapture log;
    // SDL reads this variable when audio is started, so it must be set before the device is made.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(AudioDevice(mixer).isOpen());
    EXPECT_EQ(log.errors.size(), 1u);

    // SDL's dummy driver takes samples on a thread without needing any hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Declared before the device and so destroyed after it, since the device's thread may be the
    // one that counts it down.
    std::latch asked(1);
    const AudioDevice device(mixer);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(device.isOpen());
    mixer.play("tripwire", std::make_unique<Tripwire>(asked), 0, 0, 1);
    // Returns once the device has asked the mixer and the mixer has asked the source. If that
    // chain were broken, the test would hang here.
    asked.wait();
}

}  // namespace
}  // namespace qb::test
