/*
 * Checks how SVG sources are filled in, put together and drawn before they become pictures.
 * Tracks, the values in braces that change with the frame, are tested on plain text. The rest
 * draws small scenes with a robot rig, whose poses set its arm and lamp, and looks at single
 * pixels to see which part ended up where. The last test covers the messages for broken sources.
 */
#include "Workshop.h"

namespace bake {
namespace {

TEST(Tracks, InterpolateNumbersAndStepWords) {
    // A linear track moves evenly: 8 at a quarter of the way gives 2. Others ease in and out: a
    // quarter of the way covers 3/16 - 2/64 = 0.15625, and 32 times that is 5. Before its first
    // key and after its last a track holds the nearest value, words wait for their next key, and
    // braces without numbered keys stay as they are.
    const struct {
        const char* text;
        double frame;
        const char* value;
    } cases[] = {
        {"{linear 0: 0; 4: 8}", 1, "2"},
        {"{0: 0; 4: 32}", 1, "5"},
        {"{2: 1; 4: 3} {0: 1; 1: 7}", 1.5, "1 7"},
        {"rotate({0: 0 -2; 2: 10 2})", 1, "rotate(5 0)"},
        {"{0: M0-4L2 2; 2: M2-8L4 4}", 1, "M1 -6L3 3"},
        {"{0: #100; 2: #300} {0: walk1; 2: walk3}", 1, "#100 walk1"},
        {".a {fill: red}", 1, ".a {fill: red}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillTracks(c.text, c.frame), c.value);
    }
}

class Svg : public Workshop {
protected:
    // The joint turns about its pivot, which lands on the rig's (0, 0). At rest the arm covers x 0
    // to 8 and the hand is at 15. The pose "back" is built on "dark", so it puts the lamp out as
    // well.
    Svg() {
        // A body with a lamp, and an arm that points right from (0, 0) and ends in a hand.
        writeSvg("cast/robot.svg", R"svg(
            <defs><g id="lamp" q:slot="lamp">
              <rect q:option="on" x="-14" y="-2" width="4" height="4" fill="lime"/>
              <rect q:option="off" x="-14" y="-2" width="4" height="4" fill="black"/></g></defs>
            <q:pose name="rest"/><q:pose name="dark" lamp="off"/>
            <q:pose name="back" pose="dark" arm="180"/>
            <g id="rig"><use href="#lamp"/>
              <g q:joint="arm" transform="translate(-5 0)" q:pivot="5 0">
                <rect x="5" y="-2" width="8" height="4" fill="red"/>
                <g q:socket="hand" transform="translate(20 0)"/></g></g>)svg");
    }

    // Makes a new Library each time, because each call writes over the same file.
    Image draw(const std::string& body, double frame = 0) {
        writeSvg("picture.svg", body);
        Library library(content);
        return render(expand(library, {.file = content / "picture.svg", .frame = frame}), {40, 40});
    }
};

TEST_F(Svg, PartsKeepTheirOwnIds) {
    writeSvg("parts/props.svg",
             R"svg(<linearGradient id="paint"><stop stop-color="red"/></linearGradient>
        <rect id="box" width="10" height="10" fill="url(#paint)"/>)svg");
    // Both files have a gradient called "paint". The box must keep the red one of its own file,
    // and the page its blue one.
    const Image image =
        draw(R"svg(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>
        <rect width="40" height="40" fill="url(#paint)"/><use href="props.svg#box"/>)svg");
    EXPECT_EQ(image.at(5, 5), kRed);
    EXPECT_EQ(image.at(15, 5), kBlue);
}

TEST_F(Svg, PosesBlendJointsStepSlotsAndCarryProps) {
    const std::string actor =
        R"svg(<q:actor rig="robot" pose="{0: rest; 2: back}" transform="translate(20 20)">
        <q:hold socket="hand"><circle r="2" fill="blue"/></q:hold></q:actor>)svg";
    // Halfway from 0 to 180 degrees the arm points straight down from (20, 20), so it is red at y
    // 25 and the prop in the hand is at y 35. The lamp is a choice, not a number, so it stays lit
    // until frame 2.
    const Image halfway = draw(actor, 1);
    EXPECT_EQ(halfway.at(20, 25), kRed);
    EXPECT_EQ(halfway.at(20, 35), kBlue);
    EXPECT_EQ(halfway.at(25, 20), kClear);
    EXPECT_EQ(halfway.at(8, 20), kLime);
    EXPECT_EQ(draw(actor, 2).at(9, 21), kBlack);
}

TEST_F(Svg, EachActorHasItsOwnPoseAndTheLastWord) {
    // The attributes of the actor win over its pose: arm="0" undoes the 180 of "back", whose lamp
    // stays dark, and lamp="none" shows no lamp at all.
    const Image image =
        draw(R"svg(<q:actor rig="robot" pose="back" arm="0" transform="translate(20 10)"/>
        <q:actor rig="robot" pose="dark" lamp="none" transform="translate(20 30)"/>)svg");
    EXPECT_EQ(image.at(8, 10), kBlack);
    EXPECT_EQ(image.at(25, 10), kRed);
    EXPECT_EQ(image.at(8, 30), kClear);
}

TEST_F(Svg, LineArtHasOneLineWidthAtAnyScale) {
    const Image image = draw(R"svg(<defs><g id="box" stroke="red" stroke-width=".1" fill="blue">
          <rect x="1" y="1" width="5" height="5"/><rect width="8" height="8" stroke="none"/>
          <rect x="4" y="4" width="1" height="1" stroke="none" q:ink="solid"/></g></defs>
        <use href="#box" transform="scale(5)" q:look="outline"/>)svg");
    // The left edge falls on x 5, and its line covers pixels 3 to 6 although the scaled stroke
    // would be half a pixel wide. Pixel 2 is clear because the large rectangle has no stroke, and
    // such a shape is left out of line art unless its ink is solid, like the small one at (22,
    // 22).
    const uint32_t across[] = {kClear, kBlack, kBlack, kBlack, kBlack, kWhite};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(image.at(2 + i, 15), across[i]) << i;
    EXPECT_EQ(image.at(22, 22), kBlack);
}

TEST_F(Svg, ABrokenSourceIsNamedWithItsReason) {
    // Each body is written to bad.svg, so a rig named "bad" is the file itself.
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "bad.svg: line 1"},
        {"<q:actor rig='nobody'/>", "nobody.svg"},
        {"<q:actor rig='robot' pose='jig'/>", "bad.svg: rig \"robot\": no pose \"jig\""},
        {"<q:actor rig='robot' leg='5'/>", "no joint or slot \"leg\""},
        {"<q:actor rig='robot' lamp='dim'/>", "no option \"dim\""},
        {"<q:actor rig='robot'><q:hold socket='hat'/></q:actor>", "no socket \"hat\""},
        {"<g id='rig'><q:actor rig='bad'/></g>", "contains itself"},
        {"<use href='#gone'/>", "no id \"gone\""},
        {"<text>$label</text>", "nothing sets $label"},
        {"<g opacity='{4: 1; 2: 0}'/>", "do not rise"},
    };
    for (const auto& [body, reason] : cases) {
        writeSvg("bad.svg", body);
        expectRefused("<picture src='bad.svg'/>", reason);
    }
}

}  // namespace
}  // namespace bake
