/*
 * Drives the colouring page by touch and checks the paint that results from tools, bucket, eraser,
 * undo, clearing and zoom. The fixture opens the book first, and its helpers load the first page's
 * art separately, so a test can ask which pixels belong to a region and hold them against the
 * saved paint or the screenshot. Crayon stamps are read from the images on show, which tells
 * stamps still waiting from paint already in the picture.
 */
#include <set>

#include "ColoringBookTest.h"
#include "app/scenes/ColoringBook/Gpu/PageArt.h"

namespace qb {
namespace {

using namespace Route::Coloring;
using gpubook::PageArt;

class ColoringPaint : public ColoringBookTest, public Owner {
protected:
    void SetUp() override { openBook(); }

    PageArt firstPage() {
        AssetManager assets;
        assets.enqueue("textures/ColoringBookTextures/Coloring_Pages/Page_1");
        assets.loadQueue(this, [] {});
        player->frames(1);
        return {assets, 1};
    }

    // A layer's picture has its own origin, so the offset is taken off the page point first. With
    // an offset of (240, 96), page point (250, 100) is pixel (10, 4).
    static bool covers(const PageArt::Layer& layer, Point point) {
        return layer.picture.alphaAt(point - layer.offset) > 0;
    }

    // Returns a copy, as the art it is found in ends with the call. The point must lie in a
    // region, since the search result is used as found.
    PageArt::Layer regionAt(Point point) {
        const PageArt art = firstPage();
        return *std::ranges::find_if(art.regions, [&](auto& one) { return covers(one, point); });
    }

    std::vector<Point> crayonStamps() const {
        std::vector<Point> centres;
        for (const auto& image : state().images) {
            if (image.name == "CB_Swatch_2") centres.push_back(image.centre);
        }
        return centres;
    }
};

TEST_F(ColoringPaint, EachToolLeavesItsOwnMarkAndStaysInTheRegionWhereItBegan) {
    const PageArt::Layer crown = regionAt(kCrown);
    toggleMenu();
    std::set<Bytes> marks;
    for (const Point tool : {kBrush, kCrayon, kChalk, kSpray}) {
        chooseTool(tool);
        stroke(kCrown, {1100, 400});
        const BitmapData paint = savedPaint();
        EXPECT_GT(paintedPixels(paint), 500);
        EXPECT_EQ(
            countPixels(paint,
                        [&](Point at, Rgb color) { return color != kWhite && !covers(crown, at); }),
            0);
        marks.insert(encodePng(paint));

        toggleMenu();  // the stroke closed it
        press(kUndo);
        EXPECT_EQ(paintedPixels(savedPaint()), 0);
    }
    EXPECT_EQ(marks.size(), 4u);
}

TEST_F(ColoringPaint, AFillCoversItsRegionExactlyAndLeavesNoSeamAtTheLines) {
    const PageArt::Layer sky = regionAt(kSky);
    fill(kSky);
    EXPECT_EQ(countPixels(
                  savedPaint(),
                  [&](Point at, Rgb color) { return color != (covers(sky, at) ? kRed : kWhite); }),
              0);

    // Where the sky ends, the line art must already be hiding the paper.
    const BitmapData screen = player->screenshot();
    const Rect clearOfHud{320, 120, 1040, 400};
    int edge = 0;
    // Counts pixels just outside the sky whose right or lower neighbour is in it. Red paint and
    // dark lines are low in green and white paper is high, so more than 128 means that paper shows
    // through.
    const int seam = countPixels(screen, [&](Point at, Rgb color) {
        const bool beside = covers(sky, at + Point{1, 0}) || covers(sky, at + Point{0, 1});
        if (!clearOfHud.contains(at) || covers(sky, at) || !beside) return false;
        ++edge;
        return greenOf(color) > 128;
    });
    EXPECT_GT(edge, 500);
    EXPECT_EQ(seam, 0);
}

TEST_F(ColoringPaint, StampsLieTenUnitsApartAtMostAndALongStrokeIsBakedAsItGoes) {
    chooseTool(kCrayon);
    player->down(1, kSky);
    player->move(1, kSky + Point{9, 0});
    // The first move is 9 units long and adds one stamp at its end. This one is 10 long and gets a
    // stamp halfway, at 14, with none on show yet at 19.
    player->move(1, kSky + Point{19, 0});
    EXPECT_THAT(crayonStamps(),
                testing::ElementsAre(kSky, kSky + Point{9, 0}, kSky + Point{14, 0}));

    std::size_t most = 0;
    // The moves swing 100 units to and fro, which makes about 1000 stamps at ten units apart, yet
    // few may be on show at once. The bounds below allow 149 waiting stamps and the 11 that one
    // more move may add, 160 together.
    for (int move = 0; move < 100; ++move) {
        player->move(1, kSky + Point{move % 2 * 100.0, 0});
        most = std::max(most, crayonStamps().size());
    }
    EXPECT_GE(most, 150u);
    EXPECT_LE(most, 149u + 11);
    player->up(1);
    EXPECT_THAT(crayonStamps(), testing::IsEmpty());
    EXPECT_NE(colorAt(kSky + Point{50, 0}), kWhite);
}

TEST_F(ColoringPaint, TheEraserIsSolidWhiteWhateverTheToolAndTheKnobSetsItsSize) {
    fill(kSky);
    const int whole = paintedPixels(savedPaint());
    chooseTool(kBrush);
    press(kEraser);
    // Gives the number of coloured pixels gone since the fill. Both dabs share a centre, so the
    // larger one swallows the smaller and its count is its own full area.
    const auto dab = [&] {
        player->down(1, kSky);
        player->move(1, kSky + Point{1, 0});
        player->up(1);
        player->wait(1.1);
        return whole - paintedPixels(savedPaint());
    };

    player->drag(kKnob, kKnob - Point{330, 0}, 0.2);
    const int smallest = dab();
    EXPECT_EQ(colorAt(kSky), kWhite);
    player->drag(state().image("Scaler_Scroller_Button")->centre, {1190, 625}, 0.2);
    EXPECT_NEAR(dab() / static_cast<double>(smallest), 9, 2);  // 0.5 against 1.5, squared

    fill(kCrown);  // the bucket has no eraser, and takes the first colour
    EXPECT_EQ(colorAt(kCrown), kRed);
}

TEST_F(ColoringPaint, UndoGoesBackOneStepAndSurvivesATapAndALostContext) {
    fill(kSky);
    player->tap(kCrown);
    chooseTool(kCrayon);
    press(kSky);
    player->loseContext();
    EXPECT_EQ(colorAt(kCrown), kRed);

    toggleMenu();
    // The crayon's press must not have become the step to undo, or the crown would still be red
    // after the first round. The second round changes nothing, as one step is kept.
    for (int time = 0; time < 2; ++time) {
        press(kUndo);
        EXPECT_EQ(colorAt(kCrown), kWhite);
        EXPECT_EQ(colorAt(kSky), kRed);
    }
}

TEST_F(ColoringPaint, ClearAsksFirstThenTakesPaintAndStickersButNotTheUndoStep) {
    placeSticker({700, 200});
    fill(kSky);
    player->tap(kCrown);
    const int painted = paintedPixels(savedPaint());
    toggleMenu();

    press(kClear);
    press({1090, 120});  // on the page, which the box guards
    press(kNo);
    EXPECT_EQ(paintedPixels(savedPaint()), painted);
    EXPECT_TRUE(state().shows("Sticker_Big_7"));

    press(kClear);
    press(kYes);
    EXPECT_EQ(paintedPixels(savedPaint()), 0);

    // Undo brings back the picture from before the crown's fill, not the one from before the
    // clearing, so the sky is red and the crown white.
    press(kUndo);
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kCrown), kWhite);
    EXPECT_FALSE(state().shows("Sticker_Big_7"));
}

TEST_F(ColoringPaint, ZoomedItPaintsInPageUnitsAndTwoFingersPanWithinThePage) {
    const auto pageCentre = [&] { return state().image("CP_1_Layer_Lines_0_0")->centre; };
    press(kZoom);
    // The page is now 2732 by 1536 with its top left corner at the screen's, so a page point is
    // touched at twice its coordinates. Panning left and up by one view, 1366 by 768, would bring
    // the centre to (0, 0).
    EXPECT_EQ(pageCentre(), (Point{1366, 768}));
    fill(kCrown * 2);
    const int filled = paintedPixels(savedPaint());
    EXPECT_EQ(savedPaint().getPixel(kCrown.x, kCrown.y), kRed);

    chooseTool(kCrayon);
    for (const int liftsFirst : {1, 2}) {
        player->down(1, {1000, 500});
        player->down(2, {1100, 500});
        player->move(1, {1100, 520});
        player->move(1, {100, 20});
        player->up(liftsFirst);
        player->wait(1.1);
        EXPECT_LT(state().text("Home")->centre.y, 768) << "the stroke is over, so the bar is back";
        player->up(3 - liftsFirst);
    }
    EXPECT_EQ(pageCentre(), (Point{0, 0}));
    EXPECT_EQ(paintedPixels(savedPaint()), filled);

    turnTo(kFirstPage);
    EXPECT_EQ(pageCentre(), (Point{683, 384}));
    EXPECT_TRUE(state().shows("CB_Zoom_IN_BTN"));
}

}  // namespace
}  // namespace qb
