/*
 * Plays generated tones through a sound manager and checks its names, volumes, fades and muting by
 * what the mixer lists as playing and by how loud the result is. The manager knows a sound by the
 * name it was added under, while the mixer lists the sound's own name, so "loop" shows up as
 * "hum".
 */
#include <gmock/gmock.h>

#include "platform/audio/Listening.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Log.h"

namespace qb::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() { manager.addSound("loop", makeSound("hum", "synth 4 sine 400 vol 0.8")); }

    /// The volume at which the hum is heard next.
    static double volume() { return listen(0.01).peak() / 0.76; }

    Mixer mixer;
    SoundManager manager;
};

TEST_F(SoundManagerTest, ANameCoversAllItsPlaysAlsoThoseOfAnEarlierRecording) {
    manager.addSound("other", makeSound("chime", "synth 0.2 sine 900"));
    manager.playSound("loop");
    // This replaces the recording behind "loop" while the first one is still playing.
    manager.addSound("loop", makeSound("ping", "synth 0.1 sine 600"));
    manager.playSound("loop");
    manager.playSound("other", 1, 5);
    EXPECT_THAT(mixer.playing(), ElementsAre("hum", "ping", "chime"));

    // After half a second the ping of 0.1 s is over but the hum of 4 s is not, so "loop" counts as
    // playing through its earlier recording alone.
    mixer.skip(framesIn(0.5));
    EXPECT_TRUE(manager.soundIsPlaying("loop"));
    manager.playSound("loop");
    // Stops the hum and the new ping together. The repeated chime has another name and goes on.
    manager.stopSound("loop");
    EXPECT_FALSE(manager.soundIsPlaying("loop"));
    EXPECT_THAT(mixer.playing(), ElementsAre("chime"));
}

TEST_F(SoundManagerTest, MutingHidesSoundsAndGivesEachItsOwnVolumeBack) {
    manager.playSound("loop", 0.2);
    manager.muteAll(true);
    // Volumes given while muted are remembered, not heard.
    manager.setVolume("loop", 0.3);
    manager.playSound("loop", 0.4);
    EXPECT_EQ(listen(0.1).peak(), 0);
    manager.muteAll(false);
    // The first play was changed from 0.2 to 0.3 and the second has 0.4. Both started with no
    // mixing in between, so their waves line up and add up to 0.7.
    EXPECT_NEAR(volume(), 0.7, 0.03);
}

TEST_F(SoundManagerTest, AFadeGoesOnFromWhereItIsAndLeavesTheNextPlayAlone) {
    manager.playSound("loop");
    manager.tweenVolume("loop", 0, 1);
    listen(0.5);
    EXPECT_NEAR(volume(), 0.5, 0.03);
    // The new fade starts from the 0.5 reached so far, so half way to 0.1 it stands at 0.3.
    // Starting again from 1 would give 0.55.
    manager.tweenVolume("loop", 0.1, 1);
    mixer.skip(framesIn(0.5));
    EXPECT_NEAR(volume(), 0.3, 0.03);
    mixer.skip(framesIn(1));
    EXPECT_NEAR(volume(), 0.1, 0.01);

    manager.stopSound("loop");
    // A fresh play takes its own volume and nothing from the fade of the stopped one.
    manager.playSound("loop", 0.6);
    EXPECT_NEAR(volume(), 0.6, 0.04);
}

TEST_F(SoundManagerTest, LeavesDirectPlaysAlone) {
    manager.playSound("loop");
    // Played without the manager, so neither its muting nor its stopping may touch this sound.
    makeSound("narration", "synth 1 sine 400")->play();
    manager.muteAll(true);
    manager.stopAllSounds();
    EXPECT_THAT(mixer.playing(), ElementsAre("narration"));
    EXPECT_GT(volume(), 0.5);
}

TEST_F(SoundManagerTest, AnUnknownNameIsLoggedOnceAndPlaysNothing) {
    const LogCapture log;
    EXPECT_TRUE(manager.soundIsAdded("loop"));
    EXPECT_FALSE(manager.soundIsAdded("nobody"));
    manager.playSound("nobody");
    manager.stopSound("nobody");
    EXPECT_TRUE(mixer.playing().empty());
    // Both playing and stopping used the unknown name, yet there is a single entry.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("nobody")));
}

}  // namespace
}  // namespace qb::test
