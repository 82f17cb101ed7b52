/*
 * Checks painting in the slow coloring book: stamps, bucket, eraser, size knob, colour bars, undo
 * and clear. The tests play with one finger, then judge either the colour at a point on the screen
 * or the whole saved picture, where white counts as unpainted. A single move leaves only a faint
 * stamp, so rub repeats it where full colour is needed, while dab is enough to measure a size.
 */
#include "SlowBookTest.h"
#include "platform/gpu/Renderer.h"

namespace qb {
namespace {

using namespace Route::Coloring;

class SlowPainting : public SlowBookTest {
protected:
    /// In the first page's sky, with room round it for the largest stamp's width.
    static constexpr Point kOpenSky{1060, 370};

    // countPixels serves as a plain loop here: the callback returns false for each pixel and the
    // count is ignored. A painted pixel becomes a 1 by 1 cell joined to the area, so paint in
    // columns 5 and 9 gives a width of 5.
    static IntRect paintedArea(const BitmapData& paint) {
        IntRect area;
        countPixels(paint, [&](Point at, Rgb color) {
            if (color != kWhite) area = area.united(enclosingPixels({at.x, at.y, 0.1, 0.1}));
            return false;
        });
        return area;
    }

    void rub(Point where) {
        player->down(1, where);
        // The finger shakes by one point, since a move is what stamps. A brush stamp covers a
        // tenth, so 80 of them leave 0.9^80, about 0.0002, of the colour below. The factor 1.0
        // makes the offset a double, as the braces allow no narrowing from int.
        for (int move = 0; move < 80; ++move) player->move(1, where + Point{move % 2 * 1.0, 0});
        player->up(1);
    }

    void fromMenu(Point button) {
        press(state().image("More")->centre);
        press(button);
    }
};

TEST_F(SlowPainting, EachToolLeavesItsOwnStampAndShowsItOnTheKnob) {
    struct Case {
        Point tool;
        int width;
        const char* preview;
    };
    for (const char* device : kSlowDevices) {
        openSlowBook(device);
        for (const auto& [tool, width, preview] :
             {Case{kBrush, 76, "1"}, {kCrayon, 46, "2"}, {kChalk, 62, "4"}, {kSpray, 88, "3"}}) {
            SCOPED_TRACE(testing::Message() << device << ", stamp " << preview);
            chooseTool(tool);
            rub(kOpenSky);
            const BitmapData paint = savedPaint();
            EXPECT_NEAR(paintedArea(paint).width, width, 7);
            EXPECT_LT(distance(paintedArea(paint).centre(), kOpenSky), 8);
            EXPECT_GT(countPixels(paint, [](Point, Rgb c) { return greenOf(c) < 0x28; }), 100);
            // Takes the rub away, as paintedArea would otherwise count it in with the next tool's
            // stamp.
            fromMenu(kUndo);
            press(state().image("More")->centre);

            player->down(1, state().image("Scaler_Scroller_Button")->centre);
            player->move(1, {900, 625});
            EXPECT_TRUE(state().shows(std::string("Scaler_Scroller_Preview_Box_") + preview));
            player->move(1, {637.6, 625});  // where the size is 1 again
            player->up(1);
            EXPECT_FALSE(state().shows(std::string("Scaler_Scroller_Preview_Box_") + preview));
        }
    }
}

TEST_F(SlowPainting, AMoveStampsFaintlyWhereTheFingerWasAndUploadsOnlyThat) {
    openSlowBook();
    chooseTool(kBrush);
    player->down(1, kOpenSky);
    player->screenshot();
    // Counted after a screenshot, so that uploads still due from the press are not charged to the
    // move.
    const auto uploaded = renderer().memory().uploadedBytes;
    player->move(1, {1160, 370});
    player->screenshot();
    EXPECT_EQ(renderer().memory().uploadedBytes - uploaded, 76 * 76 * 4);
    player->up(1);

    // One stamp mixes a tenth of red into white. It lands on the place the finger left, so the new
    // place is still white.
    EXPECT_NEAR(greenOf(colorAt(kOpenSky)), 0.9 * 255 + 0.1 * greenOf(kRed), 1);
    EXPECT_EQ(colorAt({1160, 370}), kWhite);
}

TEST_F(SlowPainting, AStrokeStaysInTheRegionThatTheBucketFills) {
    openSlowBook();
    fill(kSky);
    // This picture is the mask for the stroke below: paint on a point that the bucket left white
    // has crossed a line.
    const BitmapData sky = savedPaint();
    EXPECT_EQ(pixel(sky, kOpenSky), kRed);
    EXPECT_EQ(pixel(sky, kCrown), kWhite);
    fromMenu(kUndo);

    chooseTool(kBrush);
    stroke(kSky, {-50, 150});
    const BitmapData paint = savedPaint();
    EXPECT_GT(paintedPixels(paint), 10'000);
    const auto spilt = [&](Point at, Rgb color) {
        return color != kWhite && pixel(sky, at) == kWhite;
    };
    EXPECT_EQ(countPixels(paint, spilt), 0);
}

TEST_F(SlowPainting, TheBucketFillsOnTheThirdFrameWhateverTheFingerDoes) {
    openSlowBook();
    chooseTool(kBucket);
    player->down(1, kSky);
    player->move(1, kCrown);
    // Down and move are not enough. The fill appears with the third step, at the point first
    // touched and not where the finger went.
    EXPECT_EQ(colorAt(kSky), kWhite);
    player->up(1);
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kCrown), kWhite);
}

TEST_F(SlowPainting, TheEraserWhitensUntilAColourOrAnotherToolIsChosen) {
    openSlowBook();
    fill(kSky);
    chooseTool(kBrush);
    for (const bool byColor : {true, false}) {
        press(kEraser);
        // A second press must leave the eraser on, not switch it off.
        press(kEraser);
        EXPECT_FALSE(state().shows("Brush_Stroke_Skin")) << "no colour is marked";
        rub(kOpenSky);
        EXPECT_GT(greenOf(colorAt(kOpenSky)), 248u);

        byColor ? press({466, 730}) : chooseTool(kBrush);
        EXPECT_TRUE(state().shows("Brush_Stroke_Skin"));
        rub(kOpenSky);
        EXPECT_NEAR(greenOf(colorAt(kOpenSky)), greenOf(kRed), 6);
    }
}

TEST_F(SlowPainting, TheKnobSetsTheSizeBetweenItsStopsForEveryTool) {
    openSlowBook();
    chooseTool(kCrayon);
    player->drag(kKnob, {0, 300}, 0.1);
    chooseTool(kBrush);
    dab(kOpenSky);
    // The size was set with the crayon chosen but holds for the brush too: 76 * 0.387 is about 29.
    // The later dab, about 181 wide, covers this one, so the second measurement sees only the
    // large stamp.
    EXPECT_NEAR(paintedArea(savedPaint()).width, 76 * 0.387, 3);

    player->drag(state().image("Scaler_Scroller_Button")->centre, {1190, 625}, 0.1);
    dab(kOpenSky);
    EXPECT_NEAR(paintedArea(savedPaint()).width, 76 * 2.387, 4);
}

TEST_F(SlowPainting, UndoGoesBackTwoStepsAndNoFurther) {
    openSlowBook();
    fill(kCrown);
    const BitmapData first = savedPaint();
    chooseTool(kSpray);
    rub(kOpenSky);
    const BitmapData second = savedPaint();
    fill(kSky);

    fromMenu(kUndo);
    EXPECT_EQ(differingPixels(savedPaint(), second), 0);
    // The first round goes back to the crown alone. The second finds no step left, since only two
    // are kept, and changes nothing.
    for (int again = 0; again < 2; ++again) {
        press(kUndo);
        EXPECT_EQ(differingPixels(savedPaint(), first), 0);
    }
}

TEST_F(SlowPainting, ClearAsksFirstAndThenTakesPaintStickersAndUndo) {
    openSlowBook();
    fill(kSky);
    stick(4, {700, 300});
    chooseTool(kBucket);

    fromMenu(kClear);
    press(kUndo);
    press({280, 480});
    EXPECT_EQ(colorAt({330, 480}), kWhite) << "the dialog swallows other presses";
    tapImage("No");
    player->wait(0.6);
    EXPECT_FALSE(state().shows("CB_Yes_No"));
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(stickersShown().size(), 1u);

    fill(kCrown);
    fromMenu(kClear);
    tapImage("Yes");
    player->wait(0.6);
    fromMenu(kUndo);
    EXPECT_THAT(stickersShown(), testing::IsEmpty());
    EXPECT_EQ(paintedPixels(savedPaint()), 0);
}

TEST_F(SlowPainting, EveryColourBarScrollsToItsEndsAndAllShareTheColour) {
    struct Case {
        Point tool;
        double first;
        double last;
    };
    openSlowBook();
    chooseTool(kBucket);
    for (const auto& [tool, first, last] : {Case{kBrush, 466, 1120},
                                            {kCrayon, 466, 1120},
                                            {kChalk, 466, 1120},
                                            {kSpray, 472, 1102},
                                            {kBucket, 439, 1051}}) {
        for (const bool toEnd : {true, false}) {
            SCOPED_TRACE(testing::Message() << "tool at " << tool.x << ", end " << toEnd);
            chooseTool(tool);
            player->drag({toEnd ? first : last, 715}, {toEnd ? -3000.0 : 4000.0, 715}, 0.1);
            // Picks from this tool's bar, but fill then uses the bucket, so the colour must carry
            // over between tools.
            press({toEnd ? last : first, 715});
            fill(kSky);
            EXPECT_EQ(colorAt(kSky), toEnd ? Drawing_Colors.back() : Drawing_Colors.front());
        }
    }
}

TEST_F(SlowPainting, OnlyAToolOnThePagePaints) {
    openSlowBook();
    for (const Point bar : {kPaint, kStickers, kPages}) {
        press(bar);
        stroke(kSky, kOpenSky);
    }
    fill({700, 580});  // on the bottom bar's rim
    press(kHome);
    EXPECT_EQ(paintedPixels(pictureIn(file("Page_1.png"))), 0);
    EXPECT_TRUE(std::filesystem::exists(file("Page_1.png")));
}

}  // namespace
}  // namespace qb
