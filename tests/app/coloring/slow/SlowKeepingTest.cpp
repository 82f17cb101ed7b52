/*
 * Checks that work done in the slow coloring book outlives page changes, restarts, the background,
 * a full disk and damaged files. Each test plays with taps and strokes, then compares the screen
 * with Page_N.png and Sticker_N.xml. A sticker's saved position is its centre less 120 on both
 * axes, so {700.5, 300} is written as 580.5 and 180. Saving comes with leaving a page, going Home
 * or entering the background, so one of these steps has to precede a look at the files.
 */
#include "SlowBookTest.h"
#include "platform/base/Log.h"
#include "support/FullDisk.h"

namespace qb {
namespace {

using namespace Route::Coloring;
using testing::ElementsAre;
using testing::IsEmpty;
using SlowKeeping = SlowBookTest;

TEST_F(SlowKeeping, EachPageKeepsItsOwnWorkThroughPageChangesAndARestart) {
    openSlowBook();
    fill(kSky);
    fill(kSky);
    stick(4, {700.5, 300});
    choosePage(kSecondPage);
    EXPECT_TRUE(state().shows("CP_2_Layer_Lines_0_0"));
    EXPECT_TRUE(state().shows("CB_P2_SF_Selected"));
    EXPECT_FALSE(state().shows("CB_P1_SF_Selected"));
    EXPECT_EQ(colorAt(kSky), kWhite);
    EXPECT_THAT(stickersShown(), IsEmpty());
    EXPECT_EQ(contentOf(file("Sticker_1.xml")),
              "<Stickers>\n<ThisSticker>\n<IdIndex>4</IdIndex>\n<pX>580.5</pX>\n<pY>180</pY>\n"
              "</ThisSticker>\n</Stickers>");

    press(state().image("More")->centre);
    // If undo steps outlived the page change, this would act on work from the first page; the
    // second has no steps of its own yet.
    press(kUndo);
    EXPECT_EQ(colorAt(kSky), kWhite) << "undo ends with its page";
    fill(kCrown);
    stick(2, {900, 200});

    openSlowBook("android-old");
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kCrown), kWhite);
    EXPECT_THAT(stickersShown(), ElementsAre("Sticker_Big_4"));
    // The file holds 580.5, but the reloaded centre is 700 and not 700.5, because the fraction is
    // dropped on loading.
    EXPECT_LT(distance(state().image("Sticker_Big_4")->centre, {700, 300}), 0.01);
    choosePage(kSecondPage);
    EXPECT_EQ(colorAt(kCrown), kRed);
    EXPECT_THAT(stickersShown(), ElementsAre("Sticker_Big_2"));
}

TEST_F(SlowKeeping, ScrollingThePageBarOrBeingInterruptedChoosesNoPage) {
    openSlowBook();
    press(kPages);
    // A stroke of 100 scrolls the bar and chooses nothing, while the later one of 99, from 1000 to
    // 1099, still counts as a tap.
    stroke(kSecondPage, kSecondPage - Point{100, 0});
    player->down(1, {720, 680});
    visitBackground();
    player->wait(1);
    EXPECT_TRUE(state().shows("CP_1_Layer_Lines_0_0"));

    stroke({720, 680}, {-1000, 680});
    stroke({1000, 680}, {1099, 680});
    EXPECT_TRUE(state().shows("CP_7_Layer_Lines_0_0"));
}

TEST_F(SlowKeeping, TheBackgroundOnAnyFrameOfAPageChangeLosesNothing) {
    openSlowBook();
    choosePage(kSecondPage);
    fill(kCrown);
    stick(2, {900, 200});
    for (int frames = 0; frames < 9; ++frames) {
        SCOPED_TRACE(frames);
        choosePage(kFirstPage);
        chooseTool(kBrush);
        // A dab tints only a little and each round adds another, so the colour to expect is read
        // from the screen. It also gives the first page a change that needs saving in each round.
        dab(kSky);
        const Rgb painted = colorAt(kSky);
        press(kPages);
        player->down(1, kSecondPage);
        // The release goes straight to the runtime, so the loop alone decides how many frames of
        // the page change run before the app is stopped, from 0 to 8.
        Runtime::current().fingerUp(1);
        player->frames(frames);
        Runtime::current().setActive(false);

        EXPECT_EQ(pixel(pictureIn(file("Page_1.png")), kSky), painted);
        EXPECT_EQ(pixel(pictureIn(file("Page_2.png")), kCrown), kRed);
        EXPECT_THAT(contentOf(file("Sticker_2.xml")), testing::HasSubstr("<IdIndex>2<"));
        player->foreground();
        ASSERT_TRUE(awaitSlowPage(*player));
    }
}

TEST_F(SlowKeeping, TheBackgroundSavesOnlyChangesAndLeavesTheGpuStageStopped) {
    openSlowBook();
    visitBackground();
    EXPECT_FALSE(std::filesystem::exists(file("Page_1.png")));
    EXPECT_FALSE(state().gpuRunning);

    fill(kSky);
    EXPECT_EQ(pixel(savedPaint(), kSky), kRed);
    // With the file deleted, its return would betray a second save of paint that has not changed.
    std::filesystem::remove(file("Page_1.png"));
    visitBackground();
    EXPECT_FALSE(std::filesystem::exists(file("Page_1.png")));

    // The file is gone by now, so the red can only be restored from memory.
    player->loseContext();
    EXPECT_EQ(colorAt(kSky), kRed);
}

TEST_F(SlowKeeping, HomeWaitsForThePageThenSavesItAndLeavesNothingBehind) {
    for (const char* device : kSlowDevices) {
        SCOPED_TRACE(device);
        launch(device);
        // Counted in the menu before the book opens, so that objects the book leaves behind show
        // up in the comparison after returning.
        const int objects = state().objects;
        player->tap(Route::kColoring);
        ASSERT_TRUE(player->waitUntil([&] { return state().shows("Home"); }));
        // Home is already in view while the page loads, but this tap must not leave the book: the
        // loading sign stays.
        player->tap(kHome);
        EXPECT_TRUE(state().shows("Loading."));

        ASSERT_TRUE(awaitSlowPage(*player));
        fill(kSky);
        tapImage("Home");
        // Read before the menu is awaited, so the picture must be on disk as soon as Home is
        // tapped.
        EXPECT_EQ(pixel(pictureIn(file("Page_1.png")), kSky), kRed);
        ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
        visitBackground();
        EXPECT_TRUE(state().gpuRunning);
        EXPECT_EQ(state().objects, objects);
        std::filesystem::remove(file("Page_1.png"));
    }
}

TEST_F(SlowKeeping, PictureHoldsPaintLinesAndStickersButNoControls) {
    openSlowBook();
    fill(kSky);
    stick(4, {700, 300});
    const Rgb sticker = colorAt({700, 300});
    press(state().image("More")->centre);
    press(kPicture);

    const BitmapData photo = pictureIn(options.runtime.photos / "Picture 0001.png");
    EXPECT_EQ(photo.rect(), (IntRect{0, 0, 1366, 768}));
    EXPECT_EQ(pixel(photo, kSky), kRed);
    EXPECT_EQ(pixel(photo, {700, 300}), sticker);
    EXPECT_EQ(pixel(photo, {800, 720}), kWhite);
    EXPECT_GT(countPixels(photo, [](Point, Rgb color) { return color == kBlack; }), 10'000);
}

TEST_F(SlowKeeping, PaintFromEitherBookOpensInTheOther) {
    openBook("ipad");
    fill(kSky);
    placeSticker({600, 200});

    openSlowBook();
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_THAT(stickersShown(), ElementsAre("Sticker_Big_7"));
    fill(kCrown);

    openBook("ipad");
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_EQ(colorAt(kCrown), kRed);
}

TEST_F(SlowKeeping, TheOtherBooksStickersOutliveAVisit) {
    std::vector<SavedSticker> stickers;
    // All eight lie on one spot, centred at {700, 300}, and are two more than a slow page shows.
    for (int number = 1; number <= 8; ++number) stickers.push_back({number, {580, 180}, 1.5});
    const std::string original = stickerFileText(stickers, StickerForm::Scaled);
    putFile(file("Sticker_1.xml"), original);

    openSlowBook();
    fill(kSky);
    choosePage(kFirstPage);
    EXPECT_EQ(contentOf(file("Sticker_1.xml")), original) << "untouched, they keep their sizes";

    press(kStickers);
    stroke({700, 300}, {800, 300});
    visitBackground();
    // The stroke took the first sticker of the pile from 580 to 680. It stays first in the file,
    // and the sizes of 1.5 are gone because this book writes the unscaled form.
    stickers.front().position.x += 100;
    EXPECT_EQ(contentOf(file("Sticker_1.xml")), stickerFileText(stickers, StickerForm::Unscaled))
        << "the two that don't show are kept too";

    press(state().image("More")->centre);
    press(kClear);
    tapImage("Yes");
    press(kHome);
    EXPECT_EQ(contentOf(file("Sticker_1.xml")), "<Stickers>\n</Stickers>");
}

TEST_F(SlowKeeping, InEitherBookStickersOutliveTheLossOfTheirPictures) {
    const std::vector<SavedSticker> stickers{{4, {580, 180}}};
    putFile(file("Sticker_1.xml"), stickerFileText(stickers, StickerForm::Unscaled));
    putFile(ownAsset("textures/ColoringBookTextures/Coloring_Hud/Sticker_Draw.xml"), "<");
    missingAssetsExpected = true;

    const LogCapture log;
    for (const bool slow : {true, false}) {
        slow ? openSlowBook() : openBook();
        EXPECT_THAT(stickersShown(), IsEmpty());
        press(kHome);
        ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
        EXPECT_EQ(savedStickers(), stickers) << (slow ? "slow" : "capable");
    }
}

TEST_F(SlowKeeping, OnAFullDiskTheDrawingOutlivesAPageChangeAndHome) {
    const LogCapture log;
    openSlowBook();
    fill(kSky);
    stick(4, {700, 300});
    {
        const FullDisk full;
        choosePage(kSecondPage);
        choosePage(kFirstPage);
        press(kHome);
    }
    // Nothing reached the disk, so the red seen below was held in memory all along.
    EXPECT_FALSE(exists(file("Page_1.png")));

    openSlowBook();
    EXPECT_EQ(colorAt(kSky), kRed);
    EXPECT_THAT(stickersShown(), ElementsAre("Sticker_Big_4"));
}

TEST_F(SlowKeeping, AStickerThrownAwayAfterAFailedSaveStaysAway) {
    const LogCapture log;
    openSlowBook();
    stick(4, {700, 300});
    {
        const FullDisk full;
        visitBackground();
    }
    // Once the disk has room again, the list kept from the failed save must not win over the
    // newer, empty one.
    stroke({700, 300}, kZoom);
    visitBackground();
    EXPECT_EQ(contentOf(file("Sticker_1.xml")), "<Stickers>\n</Stickers>");
}

TEST_F(SlowKeeping, DamagedFilesGiveWhatCanBeReadAndAreNotOverwritten) {
    std::vector<SavedSticker> stickers{{999, {0, 0}}};
    for (int number = 1; number <= 8; ++number) stickers.push_back({number, {-3.5, 412.45}});
    putFile(file("Sticker_1.xml"), stickerFileText(stickers, StickerForm::Scaled));
    putFile(file("Page_1.png"), "not a picture");
    putFile(file("Sticker_2.xml"), "<Stickers><This");

    const LogCapture log;
    openSlowBook();
    EXPECT_EQ(colorAt(kSky), kWhite);
    EXPECT_EQ(stickersShown().size(), 6u);
    // The fraction is dropped toward zero: -3.5 becomes -3 and 412.45 becomes 412, and adding 120
    // gives {117, 532}. The unknown number 999 takes none of the six places.
    EXPECT_EQ(state().image("Sticker_Big_6")->centre, (Point{117, 532}));
    choosePage(kSecondPage);
    EXPECT_THAT(stickersShown(), IsEmpty());
    press(kHome);

    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(contentOf(file("Page_1.png.unreadable-1")), "not a picture");
    EXPECT_EQ(contentOf(file("Sticker_2.xml.unreadable-1")), "<Stickers><This");
}

TEST_F(SlowKeeping, RandomPlayLeavesNothingHeld) {
    int checked = 0;
    for (int seed = 1; seed <= 4; ++seed) {
        options.runtime.seed = seed;
        openSlowBook(kSlowDevices[seed % 2]);
        for (int burst = 0; burst < 20; ++burst) {
            player->monkey(3);
            player->wait(1.1);
            if (player->sceneName() != "Coloring_OldSchool") break;

            const State now = state();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", burst " << burst);
            EXPECT_NEAR(now.image("Home")->centre.y, 730, 1);
            EXPECT_FALSE(now.shows("CB_GARBAGE_BTN") || now.shows("Loading.") || now.gpuRunning);
            ++checked;
        }
    }
    // A seed's round ends once play leaves the book, so this makes sure that enough of the 80
    // possible bursts were really checked.
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace qb
