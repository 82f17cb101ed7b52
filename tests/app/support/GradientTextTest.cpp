/*
 * Draws gradient text and outlines and reads the results back pixel by pixel. The text objects are
 * built from a style held by the fixture, which a test alters before it makes the next object.
 * Fitting is checked against text drawn at a known size, so the font's own measurements need not
 * be written down.
 */
#include "app/AppTest.h"
#include "app/support/Outlines.h"
#include "app/support/TextImages.h"
#include "app/support/clsGradientDynamicText.h"

namespace qb {
namespace {

using clsSupport::CreateTextImages;

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;

class GradientTextTest : public AppTest {
protected:
    GradientTextTest() { start(); }

    /// The colours of the wholly opaque pixels in some rows, from the top down.
    static std::vector<Rgb> inkOf(const clsGradientDynamicText& text, int top, int bottom) {
        const BitmapData& pixels = *text.image().bitmapData();
        std::vector<Rgb> ink;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                // Partly transparent edge pixels are skipped, because their colours may be blends.
                // Scanning row by row puts the topmost ink first and the lowest last, which the
                // gradient test relies on.
                if (alphaOf(pixels.getPixel32(x, y)) == 255) ink.push_back(pixels.getPixel(x, y));
            }
        }
        return ink;
    }

    clsTextData style{.color = {.colors = {kRed}, .alphas = {1}, .ratios = {255}, .rotation = 90},
                      .fontSize = 40,
                      .bounds = {200, 120}};
};

TEST_F(GradientTextTest, ATextTakesTheLargestSizeThatFits) {
    const auto drawn = [](double size, double width) {
        return CreateTextImages("Forgotten", "Vantic", size, "left", width, 900,
                                {.wordWrap = false});
    };
    const auto widthAt = [&](double size) { return drawn(size, 900).image.width(); };

    EXPECT_LT(widthAt(30), widthAt(31));
    // The picture is 4 pixels wider than the limit its text needs, so the width at size 30 minus 4
    // just admits 30, and one pixel less brings 29. Shrinking stops at 4. A size that starts below
    // that leaves the whole box, 50 by 900, plus the same 4 pixels.
    EXPECT_EQ(drawn(60, widthAt(30) - 4).image.width(), widthAt(30));
    EXPECT_EQ(drawn(60, widthAt(30) - 5).image.width(), widthAt(29));
    EXPECT_EQ(drawn(60, 1).image.width(), widthAt(4));
    EXPECT_EQ(drawn(3, 50).image.rect(), (IntRect{0, 0, 54, 904}));
}

TEST_F(GradientTextTest, WrappedTextKeepsItsBreaksAndRedrawsOnlyOnAChange) {
    const auto text =
        make<clsGradientDynamicText>("Little acorns", style, GradientTextOptions{.wordWrap = true});
    EXPECT_EQ(text->text(), "Little \nacorns");
    EXPECT_EQ(text->width(), std::ceil(text->lines().at(1).width + 4 + 40) + 4);

    const auto first = text->image().bitmapData();
    // text() returns the broken form, so setting that form again counts as no change and keeps the
    // bitmap. The unbroken text differs from it and is drawn anew, although it wraps at the same
    // place.
    text->setText("Little \nacorns");
    EXPECT_EQ(text->image().bitmapData(), first);
    text->setText("Little acorns");
    EXPECT_NE(text->image().bitmapData(), first);
}

TEST_F(GradientTextTest, EachLineCarriesTheWholeGradient) {
    EXPECT_THAT(inkOf(*make<clsGradientDynamicText>("Hg\nHg", style), 0, 120),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(kRed)));

    // The colour is red up to 90 of 255, about 35 percent of the way, and blue from 170, about 67
    // percent. One gradient spread over both lines would not end the first line in pure blue.
    style.color = {.colors = {kRed, kBlue}, .alphas = {1, 1}, .ratios = {90, 170}, .rotation = 90};
    const auto text = make<clsGradientDynamicText>("H\nH", style);
    const int line = static_cast<int>(text->lines().at(0).height);
    for (const int top : {2, 2 + line}) {
        const std::vector<Rgb> ink = inkOf(*text, top, top + line);
        ASSERT_FALSE(ink.empty());
        EXPECT_EQ(ink.front(), kRed);
        EXPECT_EQ(ink.back(), kBlue);
    }
}

TEST_F(GradientTextTest, OnlyLowerCaseLeftAnchorsTheCornerAndAnOutlineGrowsThePicture) {
    const Rect centred = make<clsGradientDynamicText>("Oak", style)->bounds();
    EXPECT_EQ(centred.centre(), Point{});

    style.alignment = "left";
    style.stroke = 5;
    style.strokeColor = kBlue;
    const auto outlined = gpuStage().overlay().add<clsGradientDynamicText>("Oak", style);
    // The stroke of 5 is added on both sides, so width and height grow by 10 while the corner
    // stays at the origin.
    EXPECT_EQ(outlined->bounds(), (Rect{0, 0, centred.width + 10, centred.height + 10}));
    EXPECT_THAT(inkOf(*outlined, 0, 120), testing::IsSupersetOf({kRed, kBlue}));

    outlined->destroy();
    EXPECT_EQ(outlined->parent(), nullptr);
    EXPECT_EQ(outlined->numChildren(), 0);
}

TEST(GlowOutlineTest, AKnockoutLeavesOnlyTheOutline) {
    const BitmapData square(10, 10, true, opaque(kRed));
    for (const bool knockout : {false, true}) {
        const BitmapData image = clsSupport::CreateBitmapDataGlow(square, 5, kBlue, knockout);
        // The result has a margin around the square: (10, 10) lies inside the square, (3, 10) in
        // the outline to its left, and (0, 0) in the corner the outline does not reach.
        EXPECT_EQ(image.getPixel32(10, 10), knockout ? 0 : opaque(kRed));
        EXPECT_EQ(image.getPixel32(3, 10), opaque(kBlue));
        EXPECT_EQ(image.getPixel32(0, 0), 0U);
    }
}

}  // namespace
}  // namespace qb
