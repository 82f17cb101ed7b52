/*
 * Tests text fields by rendering them into a RecordingPainter and looking at the textures, areas
 * and tints they ask for. Bitmap fonts are laid out from an XML description made up for the test,
 * which allows exact positions. Outline fonts come from real font files, so their tests compare
 * sizes and relations, and whether a raster is used again. Glow and automatic size are checked on
 * the same fields.
 */
#include <set>

#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/raster/Copy.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/RecordingPainter.h"
#include "platform/text/TestFonts.h"
#include "platform/text/TextField.h"

namespace qb {
namespace {

class TextFieldTest : public testing::Test {
protected:
    // The result of parsing is not looked at, so a broken description reaches BitmapFont as far as
    // it could be read.
    void registerBlocks(const char* description) {
        pugi::xml_document document;
        document.load_string(description);
        fonts_.registerBitmapFont(
            "Blocks", make<BitmapFont>(document, Texture::fromColor(32, 16, opaque(kWhite))));
    }

    static RecordingPainter::Drawn picture(const Ref<TextField>& field, double scale = 1) {
        // The fractions in the offset keep text from landing on whole pixels by chance. A field
        // that draws nothing makes at(0) throw.
        return RecordingPainter(field, {scale, 0, 0, scale, 10.3, 20.6}).drawn.at(0);
    }

    static std::set<Argb> colorsOf(const Texture& texture) {
        // Looks only at the texture's own region, since its source can be a sheet shared with
        // other texts.
        const BitmapData pixels = crop(*texture.source()->pixels(), texture.region());
        std::set<Argb> colors;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) colors.insert(pixels.getPixel32(x, y));
        }
        return colors;
    }

    TestFonts fonts_;
};

TEST_F(TextFieldTest, BitmapLettersAreScaledKernedAndCentredEvenInALowBox) {
    registerBlocks(R"(<font><info size="16"/><common lineHeight="20" base="12"/><chars>
        <char id="65" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
        <char id="63" x="8" y="0" width="6" height="12" xadvance="7"/>
        <char id="32" xadvance="4"/></chars>
        <kernings><kerning first="65" second="65" amount="-2"/></kernings></font>)");
    const auto field = make<TextField>(100, 30, "AA é",
                                       TextFormat{.font = "Blocks", .size = 32, .color = 0xFFFF01});
    const auto drawn = RecordingPainter(field).drawn;
    ASSERT_EQ(drawn.size(), 3u);
    // Size 32 doubles the font's 16. The line is 10 - 2 + 10 + 4 + 7 = 29 wide, or 58 enlarged,
    // and starts at (100 - 58) / 2 = 21; the offset of 1 * 2 makes 23. Its height of 40 in a box
    // of 30 starts at -5, and the offset of 2 * 2 gives -1.
    EXPECT_EQ(drawn[0].area, (Rect{23, -1, 16, 20}));
    // The second letter follows after (10 - 2) * 2 = 16 pixels, with the kerning taken off.
    EXPECT_EQ(drawn[1].area, (Rect{39, -1, 16, 20}));
    // The font has no é, so character 63, the question mark, takes its place. The space advances
    // the line but draws nothing.
    EXPECT_EQ(drawn[2].texture.region(), (IntRect{8, 0, 6, 12}));
    EXPECT_EQ(drawn[2].tint, 0xFFFF01u);

    field->setFontSize(kNativeFontSize);
    field->setAutoSize(AutoSize::Both);
    // At the native size nothing is scaled, so the bounds are the plain line: 29 wide and 20 high.
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 29, 20}));
}

TEST_F(TextFieldTest, ABrokenBitmapFontIsReportedAndDrawsNothing) {
    LogCapture log;
    registerBlocks("<font><chars><char id='65' width='8' height='8'/>");
    EXPECT_TRUE(RecordingPainter(make<TextField>("A", TextFormat{.font = "Blocks"})).drawn.empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TextFieldTest, OutlineTextLiesPixelForPixelOnTheScreenAtAnyScale) {
    const auto field = make<TextField>("Once ", TextFormat{.size = 26});
    for (const double scale : {1.0, 2.0, 0.75}) {
        const auto drawn = picture(field, scale);
        // A texture as wide as its area on the screen, placed at whole pixels, is copied without
        // being blurred by resampling.
        EXPECT_NEAR(drawn.area.width, drawn.texture.width(), 1e-9);
        EXPECT_NEAR(drawn.area.x, std::round(drawn.area.x), 1e-9);
        EXPECT_NEAR(drawn.area.y, std::round(drawn.area.y), 1e-9);
        EXPECT_NEAR(drawn.area.width, (field->width() - 12) * scale, 5 * scale);
        // Clear and full white must both occur: the letters are rasterised in white and get their
        // colour from the tint.
        EXPECT_THAT(colorsOf(drawn.texture), testing::IsSupersetOf({0u, opaque(kWhite)}));
    }
}

TEST_F(TextFieldTest, RasterisesAgainOnlyForNewTextOrAScaleThatHasSettled) {
    const auto field = make<TextField>("Once", TextFormat{.size = 26});
    const IntRect first = picture(field).texture.region();
    field->setColor(0xFF0000);
    field->setText("Once");
    // The colour travels as a tint, and setting the same text again is no change, so the raster
    // can stay.
    EXPECT_EQ(picture(field).tint, 0xFF0000u);
    EXPECT_EQ(picture(field, 1.05).texture.region(), first);
    // The first drawing at a new scale still stretches the old raster, so an animated scale does
    // not rasterise on each frame. Only the second at the same scale, just below, makes a new one.
    EXPECT_EQ(picture(field, 1.1).texture.region(), first);
    const Texture settled = picture(field, 1.1).texture;
    EXPECT_NE(settled.region(), first);

    field->setText("Once upon");
    EXPECT_GT(picture(field, 1.1).texture.width(), settled.width());
}

TEST_F(TextFieldTest, SmallTextsShareSheetsWithoutOverlapping) {
    std::vector<Texture> words;
    std::set<const TextureSource*> sheets;
    for (int i = 0; i < 200; ++i) {
        const TextFormat format{.size = 14.0 + i % 20};
        // Sizes run from 14 to 33 and repeat, and each field is new, so each word asks for a place
        // of its own.
        const Texture word = picture(make<TextField>("Acorn", format)).texture;
        EXPECT_GT(word.width(), format.size * 2) << "not cut off at the sheet's edge";
        for (const Texture& other : words) {
            // Regions can only collide within one source; equal regions on different sheets are
            // fine.
            EXPECT_TRUE(other.source() != word.source() ||
                        other.region().intersection(word.region()).empty());
        }
        words.push_back(word);
        sheets.insert(word.source().get());
    }
    // More than one sheet shows that a full sheet is followed by another, and fewer than 10 for
    // 200 words that they really share.
    EXPECT_THAT(sheets, testing::SizeIs(testing::AllOf(testing::Gt(1), testing::Lt(10))));
}

TEST_F(TextFieldTest, AGlowKeepsItsOwnColourWhenTheLettersChangeTheirs) {
    const auto field = make<TextField>("Save", TextFormat{.size = 40});
    const Rect bounds = field->bounds();
    field->setGlow(GlowFilter{.color = 0x0000FF, .blurX = 5, .blurY = 5, .strength = 10});
    for (const Rgb color : {0xFF0000, 0x00FF00}) {
        field->setColor(color);
        const auto drawn = picture(field);
        // A tint would colour the glow along with the letters, so with a glow the letters' colour
        // goes into the texture and the tint stays white.
        EXPECT_EQ(drawn.tint, kWhite);
        EXPECT_THAT(colorsOf(drawn.texture),
                    testing::IsSupersetOf({opaque(color), opaque(0x0000FF)}));
    }
    // The glow reaches beyond the letters but must not change the field's size or the layout
    // around it.
    EXPECT_EQ(field->bounds(), bounds);
}

TEST_F(TextFieldTest, HeightFollowsWrappedTextAndStaysWhenAutoSizeEnds) {
    const auto field = make<TextField>(100, 10, "one small acorn", TextFormat{.size = 26});
    field->setWordWrap(true);
    field->setAutoSize(AutoSize::Height);
    ASSERT_EQ(field->lines().size(), 3u);
    // Worked out before the text is emptied, because lines() follows the text. The box was 10
    // high, so this height can only come from fitting the three lines.
    const Rect fitted{0, 0, 100, 3 * field->lines()[0].height + 4};
    field->setAutoSize(AutoSize::None);
    field->setText("");
    EXPECT_EQ(field->width(), fitted.width);
    // With automatic size off, the last fitted height stays, although the text that needed it is
    // gone.
    EXPECT_NEAR(field->height(), fitted.height, 1e-9);
}

}  // namespace
}  // namespace qb
