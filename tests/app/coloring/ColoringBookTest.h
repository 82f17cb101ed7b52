#pragma once

#include <string>

#include "app/AppTest.h"
#include "app/scenes/ColoringBook/Palette.h"
#include "app/scenes/ColoringBook/StickerFile.h"
#include "drive/ColoringRoute.h"
#include "platform/raster/ImageCodec.h"
#include "support/TestFiles.h"

namespace qb {

/// Plays the coloring book for capable devices.
class ColoringBookTest : public AppTest {
protected:
    static constexpr Rgb kRed = Drawing_Colors[0];

    /// In the open top menu, and in the box that Clear opens.
    static constexpr Point kUndo{235, 60};
    static constexpr Point kClear{235, 210};
    static constexpr Point kPicture{235, 350};
    static constexpr Point kYes{530, 465};
    static constexpr Point kNo{830, 465};

    void openBook(std::string_view device = "desktop") {
        start(device);
        ASSERT_TRUE(Route::Coloring::open(*player));
    }

    void press(Point where) { Route::Coloring::press(*player, where); }
    void chooseTool(Point tool) { Route::Coloring::chooseTool(*player, tool); }
    void toggleMenu() { press(state().text("More")->centre); }

    void stroke(Point from, Point to) {
        player->drag(from, to, 0.5);
        player->wait(1.1);
    }

    void fill(Point where) {
        chooseTool(Route::Coloring::kBucket);
        player->tap(where);
    }

    /// Pulls sticker 7 out of the tray, and keeps hold of it with finger 1.
    void takeSticker(Point to) {
        press(Route::Coloring::kStickers);
        player->down(1, state().image("Sticker_Small_7")->centre);
        player->move(1, to);
    }

    void placeSticker(Point at) {
        takeSticker(at);
        player->up(1);
        player->wait(1.1);
    }

    void turnTo(Point thumbnail) {
        press(Route::Coloring::kPages);
        press(thumbnail);
        ASSERT_TRUE(Route::Coloring::awaitPage(*player));
    }

    void visitBackground() {
        player->background();
        player->foreground();
    }

    std::filesystem::path file(std::string_view name) const {
        return options.runtime.storage / name;
    }

    static BitmapData pictureIn(const std::filesystem::path& path) {
        const auto picture = decodeImage(asBytes(contentOf(path)));
        return picture ? *picture : BitmapData();
    }

    /// The first page's paint and stickers, as going to the background saves them.
    BitmapData savedPaint() {
        visitBackground();
        return pictureIn(file("Page_1.png"));
    }

    std::vector<SavedSticker> savedStickers() {
        visitBackground();
        const auto stickers = parseStickerFile(contentOf(file("Sticker_1.xml")));
        return stickers ? *stickers : std::vector<SavedSticker>();
    }

    /// How many pixels satisfy a test of their place and colour.
    template <class Test>
    static int countPixels(const BitmapData& picture, Test test) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                count += test(Point{x + 0.5, y + 0.5}, picture.row(y)[x] & kWhite);
            }
        }
        return count;
    }

    static int paintedPixels(const BitmapData& paint) {
        return countPixels(paint, [](Point, Rgb color) { return color != kWhite; });
    }
};

}  // namespace qb
