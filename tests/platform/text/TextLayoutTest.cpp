/*
 * Measures, wraps, aligns and draws short texts in the fixture's fonts. Many expected positions
 * are built from widthOf(), the width of a box with no bounds given, so they hold whatever the
 * glyphs measure. That width includes a gutter of 4, which the sums have to allow for.
 */
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/text/TestFonts.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextPicture.h"

namespace qb {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static double widthOf(std::string_view text, const TextFormat& format = {.size = 26}) {
        return TextLayout(text, format).box().width;
    }

    TestFonts fonts_;
};

TEST_F(TextLayoutTest, AFittedBoxIsTheAdvanceWithItsTrailingBlankPlusGutterAndMargins) {
    EXPECT_EQ(widthOf(""), 4);
    EXPECT_GT(widthOf(" "), 8);
    EXPECT_NEAR(widthOf("Once "), widthOf("Once") + widthOf(" ") - 4, 1e-9);
    // Spacing follows each of the four letters, the last too: 4 * 3 = 12, and the margins add 2 +
    // 5 = 7.
    EXPECT_NEAR(
        widthOf("Once", {.size = 26, .letterSpacing = 3, .leftMargin = 2, .rightMargin = 5}),
        widthOf("Once") + 4 * 3 + 7, 1e-9);
    EXPECT_LT(widthOf("AVA", {.font = "Header"}),
              widthOf("AVA", {.font = "Header", .kerning = false}));
}

TEST_F(TextLayoutTest, BreaksLines) {
    struct Case {
        std::string text;
        std::string widestThatFits;
        std::vector<std::string> lines;
    };
    // In the second row all three blanks stay on the line they end. In the third, \r\n, \n and \r
    // each end one line, and the closing \r leaves an empty one after it.
    const Case cases[] = {
        {"one two six", "one two", {"one two ", "six"}},
        {"one   two", "one t", {"one   ", "two"}},
        {"a\r\nb\n\nc\r", "wide", {"a", "b", "", "c", ""}},
        {"ééééé", "éé", {"éé", "éé", "é"}},
        {"ab", "", {"a", "b"}},
        {"", "", {""}},
    };
    for (const auto& [text, widestThatFits, expected] : cases) {
        const TextLayout layout(text, {.size = 26},
                                {.width = widthOf(widestThatFits), .wordWrap = true});
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(TextLayoutTest, AlignsEachLineWithoutTheBlankItWasWrappedAt) {
    const TextFormat format{
        .size = 26, .align = HAlign::Right, .vAlign = VAlign::Bottom, .leading = 7};
    const TextLayout layout("acorn nut", format, {.width = 100, .height = 200, .wordWrap = true});
    ASSERT_EQ(layout.lines().size(), 2u);
    const TextLine& first = layout.lines()[0];
    const TextLine& last = layout.lines()[1];
    // The gutter is 2 on each side, so text ends at 98; widthOf() holds 4 of gutter, hence 98 + 4
    // = 102.
    EXPECT_NEAR(first.x, 102 - widthOf("acorn"), 1e-9);
    EXPECT_NEAR(last.y, first.y + first.ascent + first.descent + 7, 1e-9);
    EXPECT_NEAR(last.y + last.ascent + last.descent, 198, 1e-9);
}

TEST_F(TextLayoutTest, AnUnknownFamilyIsTheFirstRegistered) {
    EXPECT_EQ(widthOf("1984", {.font = "_sans"}), widthOf("1984", {.font = "Story"}));
    // Shows that the two fonts differ in width, without which the line above would prove little.
    EXPECT_NE(widthOf("1984", {.font = "_sans"}), widthOf("1984", {.font = "Header"}));
}

TEST_F(TextLayoutTest, AMissingFileIsReportedOnceAndDrawsNothing) {
    LogCapture log;
    // Two families name the same file, yet one error is expected: the report goes by file.
    for (const char* family : {"Gone", "Alias"}) {
        fonts_.registerFont(family, "/nowhere/gone.ttf");
        EXPECT_EQ(rasterise(TextLayout("Hi", {.font = family}), 1, kWhite).pixels.width(), 0);
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("gone.ttf")));
}

TEST_F(TextLayoutTest, AHugeTextLosesResolutionRatherThanLetters) {
    const TextLayout layout(std::string(300, 'm'), {.size = 100});
    const TextPicture picture = rasterise(layout, 2, kWhite);
    // 4096 pixels for 300 letters is under 14 each, while area stays in the layout's units.
    EXPECT_LE(picture.pixels.width(), 4096);
    EXPECT_NEAR(picture.area.width, layout.textWidth(), 40);
}

}  // namespace
}  // namespace qb
