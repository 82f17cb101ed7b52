/*
 * Bakes effects, music and narrated stories, then decodes the results and measures how loud they
 * are in short stretches of time. A quiet stretch next to a loud one shows that a sound starts
 * where it should. The last test checks that faulty scores, texts and attributes stop the bake
 * with a message that names the cause.
 */
#include <algorithm>
#include <cmath>

#include "Workshop.h"
#include "bake/base/Text.h"
#include "bake/sound/Sound.h"

namespace bake {
namespace {

class Sounds : public Workshop {
protected:
    // Speech needs the real voice settings, so they are copied into the test's own content folder.
    Sounds() { write("voice.scm", readFile(fs::path(QUILLBURY_CONTENT_DIR) / "voice.scm")); }

    /// Decodes as a player does, heeding the LAME tag.
    Sound hear(const std::string& name) {
        run({"ffmpeg", "-y", "-i", tree / name, "heard.wav"}, folder.path());
        return throughSox({folder / "heard.wav"});
    }

    // The sound is taken by value, so keep() cuts a copy and the caller can measure the same sound
    // again. The stretch, in seconds, must hold at least one sample.
    static float peak(Sound sound, double from, double to) {
        sound.keep(from, to);
        return std::max(std::ranges::max(sound.samples), -std::ranges::min(sound.samples));
    }
};

TEST_F(Sounds, LayersStartOnTimeNeverClipAndBakeToTheSameBytes) {
    // One layer starts at 0 and two lie on top of each other at 0.5. Each lasts 0.1, so the whole
    // ends at 0.6 with a silent gap between. The high gain would clip if nothing held it back.
    bakeLines(R"(<effect name="E" gain="30"><synth at="0 0.5 0.5">0.1 pinknoise</synth></effect>)");
    const Sound sound = hear("E.mp3");
    EXPECT_NEAR(sound.seconds(), 0.6, 0.002);
    EXPECT_LT(peak(sound, 0.15, 0.48), 0.01);
    EXPECT_GT(peak(sound, 0.5, 0.52), 0.3);
    EXPECT_LT(peak(sound, 0, 0.6), 0.95);

    const std::string first = readFile(tree / "E.mp3");
    // Without the cache the effect must really be made again, so equal bytes mean that the noise
    // repeats too.
    fs::remove_all(folder / "cache");
    EXPECT_GT(bake(), 0);
    EXPECT_TRUE(readFile(tree / "E.mp3") == first);
}

TEST_F(Sounds, ALoopLastsAsLongAsItsScoreAndItsEndRingsIntoItsStart) {
    // Two beats of rest at 120 a minute last 1 second, and two beats at 240 last 0.5, which makes
    // 1.5. The tune opens with a rest, so sound at the very start can only be the last note
    // ringing on.
    write("tune.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nz2|[Q:1/4=240]zC|\n");
    bakeLines("<music src='tune.abc'/>");
    const Sound sound = hear("tune.mp3");
    EXPECT_NEAR(sound.seconds(), 1.5, 0.001);
    EXPECT_GT(peak(sound, 0, 0.05), 0.02);
}

TEST_F(Sounds, TheStoryGetsCuesOnItsWordsAndARecordingOfEach) {
    // The line with # is left out, a single line break becomes a space, and blank lines begin a
    // new page.
    write("story.txt", "# A note.\n\"Oh!\" Dig.\nDig.\n\n\nIt wasn't well-known, Tovra.\n");
    bakeLines("<story src='story.txt'/>");
    for (const char* key : {"OH", "DIG", "IT", "WASN'T", "WELLKNOWN", "TOVRA"}) {
        EXPECT_GT(peak(hear("audio/IndividualWords/" + std::string(key) + ".mp3"), 0, 0.15), 0.05)
            << key;
    }

    const auto story = parseXml(readFile(tree / "Narration/page_strings.xml"));
    const pugi::xml_node page = story.child("Pages").child("Page");
    EXPECT_STREQ(page.child_value("PageText"), "\"Oh!\" Dig. Dig.");
    const std::vector<double> cues = toNumbers(page.child_value("CuePoints"));
    const std::vector<double> next = toNumbers(page.next_sibling().child_value("CuePoints"));
    // Each page has one cue more than it has words: four for three words, five for four.
    ASSERT_EQ(cues.size(), 4);
    ASSERT_EQ(next.size(), 5);
    EXPECT_EQ(cues[0], 0);
    // The cues of both pages run on one timeline, in milliseconds.
    EXPECT_LT(cues[3], next[0]);

    // These words open sentences, so each cue must fall where silence turns to speech.
    const Sound narration = hear("Narration/story narration.mp3");
    for (double cue : {cues[1] / 1000, cues[2] / 1000, next[0] / 1000}) {
        EXPECT_LT(peak(narration, cue - 0.25, cue - 0.05), 0.01) << cue;
        EXPECT_GT(peak(narration, cue, cue + 0.12), 0.05) << cue;
    }
}

TEST_F(Sounds, WhatWouldSoundOrReadWrongStopsTheBake) {
    std::string longPage = "Short.\n\n";
    for (int i = 0; i < 45; ++i) longPage += "acorns ";
    write("long.txt", longPage);
    write("dash.txt", "Wait - what?");
    // The middle bar has one beat where the metre asks for two.
    write("limp.abc", "X:1\nM:2/4\nL:1/4\nK:C\nCC|C|CC|\n");
    expectRefused("<story src='long.txt'/>", "long.txt, page 2: the words from");
    expectRefused("<story src='dash.txt'/>", "\"-\" cannot have a recording");
    expectRefused("<music src='limp.abc'/>", "time units");
    expectRefused("<speech name='S' max='0.5'>This takes far too long.</speech>", "more than 0.5");
    expectRefused("<effect name='E'><synth>0.1 sine 440 wobble</synth></effect>", "sox failed");
    // A misspelt attribute is reported, not ignored.
    expectRefused("<speech name='S' ptich='2'>Hello.</speech>", "no attribute \"ptich\"");
}

}  // namespace
}  // namespace bake
