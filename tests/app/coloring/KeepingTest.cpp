/*
 * Checks that a drawing survives what ends or interrupts the work on it: Home, the background, a
 * page change, a full disk, a damaged file. A page is kept as a PNG of its paint and an XML list
 * of its stickers, and the tests read or plant these files in the storage folder directly.
 * `savedPaint` and `savedStickers` send the app to the background before they read, so calling
 * them is itself a chance to save.
 */
#include "ColoringBookTest.h"
#include "platform/base/Log.h"
#include "support/FullDisk.h"

namespace qb {
namespace {

using namespace Route::Coloring;
using namespace std::string_literals;

using ColoringKeeping = ColoringBookTest;

/// The types of a PNG's chunks, in their order.
std::vector<std::string> chunksOf(std::string_view png) {
    std::vector<std::string> types;
    // After the 8 bytes of signature, a chunk is 4 bytes of length, 4 of type, the data and 4 of
    // checksum, hence 12 + length. An IHDR with its 13 bytes of data, for example, puts the next
    // chunk at 8 + 25 = 33. The loop ends when fewer than 12 bytes remain.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(png[at + i]); };
        const std::size_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        types.emplace_back(png.substr(at + 4, 4));
        at += 12 + length;
    }
    return types;
}

TEST_F(ColoringKeeping, HomeWritesBothFilesInTheirFormAndARestartBringsThePageBack) {
    openBook();
    fill(kSky);
    chooseTool(kSpray);
    stroke(kCrown, {450, 60});
    placeSticker({700.5, 200});
    press(kZoom);
    press(kHome);
    EXPECT_EQ(player->sceneName(), "Menu");

    EXPECT_EQ(contentOf(file("Sticker_1.xml")),
              "<Stickers>\n<ThisSticker>\n<IdIndex>7</IdIndex>\n<pX>700.5</pX>\n<pY>200</pY>\n"
              "<cS>1</cS>\n</ThisSticker>\n</Stickers>");
    const std::string png = contentOf(file("Page_1.png"));
    // The signature, then IHDR: 13 bytes of data, 0x556 by 0x300 or 1366 by 768 pixels, 8 bits a
    // channel, and colour type 6, which is RGB with alpha. The text holds zero bytes, so it needs
    // the `s` suffix to keep its full length.
    EXPECT_EQ(png.substr(0, 29),
              "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x05\x56\0\0\x03\0\x08\x06\0\0\0"s);
    EXPECT_THAT(chunksOf(png), testing::ElementsAre("IHDR", "IDAT", "IEND"));
    const BitmapData paint = pictureIn(file("Page_1.png"));
    EXPECT_FALSE(paint.transparent());
    EXPECT_TRUE(asText(encodePng(paint)) == png) << "unfiltered rows, as the encoder writes them";
    EXPECT_EQ(countPixels(paint, [](Point, Rgb color) { return redOf(color) < 0xB0; }), 0)
        << "nothing but red paint on white: no lines, no sticker";

    openBook("ipad");
    EXPECT_EQ(colorAt(kSky), kRed);
    // Saved as 700.5, the sticker comes back at 700: its fraction is gone after loading.
    EXPECT_EQ(state().image("Sticker_Big_7")->centre, (Point{700, 200}));
    press(kHome);
    EXPECT_TRUE(contentOf(file("Page_1.png")) == png) << "loading and saving changes no pixel";
}

TEST_F(ColoringKeeping, EveryDeactivationSavesAChangedPageAndSoDoesLeavingTheApp) {
    openBook();
    // This press leaves no paint, so going to the background must write no file.
    press(kSky);
    visitBackground();
    EXPECT_FALSE(exists(file("Page_1.png")));

    // The finger stays down, so the save falls in the middle of the stroke.
    player->down(1, kCrown);
    player->move(1, kCrown + Point{60, 0});
    EXPECT_GT(paintedPixels(savedPaint()), 0) << "a stroke under way counts";
    player->wait(1.1);

    fill(kSky);
    {
        const LogCapture log;
        const FullDisk full;
        visitBackground();
        EXPECT_FALSE(log.errors.empty());
    }
    EXPECT_EQ(savedPaint().getPixel(kSky.x, kSky.y), kRed) << "a failed save is tried again";

    player->tap(kCrown);
    player->keyBack();
    openBook();
    EXPECT_EQ(colorAt(kCrown), kRed);
}

TEST_F(ColoringKeeping, OnAFullDiskTheDrawingOutlivesAPageChangeAndHome) {
    const LogCapture log;
    openBook();
    fill(kSky);
    placeSticker({700, 260});
    const auto isBack = [&] { return colorAt(kSky) == kRed && state().shows("Sticker_Big_7"); };
    bool cameBack = false;
    {
        // While the disk is full, neither the page changes nor Home can write, so what comes back
        // can come only from memory.
        const FullDisk full;
        turnTo(kSecondPage);
        turnTo(kFirstPage);
        cameBack = isBack();
        press(kHome);
    }
    EXPECT_TRUE(cameBack);
    EXPECT_FALSE(exists(file("Page_1.png")));

    // Leaving the app saves again, now with room, and the new run reads the drawing from the disk.
    player->keyBack();
    openBook();
    EXPECT_TRUE(isBack()) << "there was room again as the app ended";
}

TEST_F(ColoringKeeping, QuittingAtAnyMomentOfALoadHarmsNeitherPage) {
    const std::string blue(asText(encodePng({1366, 768, false, 0x0000FF})));
    const std::string stickers = stickerFileText({{{2, {600, 200}}}}, StickerForm::Scaled);
    for (const std::string page : {"1", "2"}) {
        putFile(file("Page_" + page + ".png"), blue);
        putFile(file("Sticker_" + page + ".xml"), stickers);
    }
    // Deactivating the app is a moment to save. At each frame of a load it must leave the files
    // byte for byte as planted, or a half-loaded page would have replaced them. A failed ASSERT
    // returns from the lambda alone, so the test goes on after it.
    const auto interruptEveryFrame = [&](int frames, const std::string& page) {
        for (int frame = 0; frame < frames; ++frame) {
            player->frames(1);
            Runtime::current().setActive(false);
            ASSERT_TRUE(contentOf(file("Page_" + page + ".png")) == blue);
            ASSERT_EQ(contentOf(file("Sticker_" + page + ".xml")), stickers);
            Runtime::current().setActive(true);
        }
    };
    launch();
    player->tap(Route::kColoring);
    interruptEveryFrame(240, "1");

    fill(kSky);
    press(kPages);
    player->tap(kSecondPage);
    // Page 1 is still shown while page 2 loads, so the fill must go into page 1's file.
    EXPECT_EQ(savedPaint().getPixel(kSky.x, kSky.y), kRed) << "it is still on screen";
    interruptEveryFrame(150, "2");
    EXPECT_TRUE(state().shows("CP_2_Layer_Lines_0_0"));

    toggleMenu();
    press(kUndo);
    EXPECT_EQ(colorAt(kSky), 0x0000FFu) << "the other page's undo step is gone";
    turnTo(kFirstPage);
    EXPECT_EQ(colorAt(kSky), kRed);
}

TEST_F(ColoringKeeping, YesDuringAPageChangeOnlyClosesTheBox) {
    openBook();
    fill(kSky);
    press(kPages);
    toggleMenu();
    // The box opens before the page change begins and is answered while that runs, so Yes must
    // clear nothing.
    press(kClear);
    player->tap(kFirstPage);
    press(kYes);
    ASSERT_TRUE(awaitPage(*player));
    EXPECT_FALSE(state().says("Yes"));
    EXPECT_EQ(colorAt(kSky), kRed);
}

TEST_F(ColoringKeeping, ADamagedPageOpensWithWhatCanBeRead) {
    putFile(file("Page_1.png"), "not a picture");
    // Sticker 999 cannot be shown and is dropped, but the one listed after it must still be read.
    putFile(file("Sticker_1.xml"),
            stickerFileText({{{999, {1, 1}}, {2, {600, 200}}}}, StickerForm::Unscaled));
    const LogCapture log;
    openBook();
    EXPECT_EQ(colorAt(kSky), kWhite);
    EXPECT_TRUE(state().shows("Sticker_Big_2"));

    fill(kSky);
    EXPECT_THAT(savedStickers(), testing::ElementsAre(SavedSticker{2, {600, 200}}));
    // The unreadable picture is kept under another name, so saving the new page does not destroy
    // it.
    EXPECT_EQ(contentOf(file("Page_1.png.unreadable-1")), "not a picture");
}

TEST_F(ColoringKeeping, PictureAddsTheWholePageAsShownWithoutHudOrZoom) {
    openBook();
    fill(kSky);
    placeSticker({700, 260});
    // Taken before the zoom, this is what the photo has to match.
    const BitmapData screen = player->screenshot();
    press(kZoom);
    toggleMenu();
    player->tap(kPicture);
    EXPECT_TRUE(state().plays("TakePic"));

    const BitmapData photo = pictureIn(options.runtime.photos / "Picture 0001.png");
    ASSERT_EQ(photo.rect(), screen.rect());
    // The comparison keeps to y from 120 to 520, where the screenshot has no buttons. Below that,
    // the photo is checked at one point, which must be plain white page.
    const Rect clearOfHud{0, 120, 1366, 400};
    EXPECT_EQ(countPixels(photo,
                          [&](Point at, Rgb color) {
                              return clearOfHud.contains(at) &&
                                     color != screen.getPixel(at.x, at.y);
                          }),
              0);
    EXPECT_EQ(photo.getPixel(800, 620), kWhite);
}

TEST_F(ColoringKeeping, AVisitLeavesNothingBehind) {
    const auto visit = [&] {
        EXPECT_TRUE(open(*player));
        fill(kSky);
        placeSticker({700, 260});
        turnTo(kSecondPage);
        press(kHome);
        const State after = player->drawnState();
        return std::pair(after.objects, after.textureBytes);
    };
    launch();
    const auto first = visit();
    // The first visit sets the baseline, and the second must end with the same count of objects
    // and the same texture memory.
    EXPECT_EQ(visit(), first);
}

}  // namespace
}  // namespace qb
