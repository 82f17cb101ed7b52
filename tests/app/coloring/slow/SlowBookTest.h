#pragma once

#include "app/coloring/ColoringBookTest.h"

namespace qb {

/// Plays the coloring book for slow devices.
class SlowBookTest : public ColoringBookTest {
protected:
    static constexpr std::array kSlowDevices{"ipad1", "android-old"};

    void openSlowBook(std::string_view device = "ipad1") {
        start(device);
        ASSERT_TRUE(Route::Coloring::openSlow(*player));
    }

    /// Leaves one stamp.
    void dab(Point where) {
        player->down(1, where);
        player->move(1, where + Point{1, 0});
        player->up(1);
    }

    /// Pulls a sticker straight up out of its bar, and keeps hold of it with finger 1.
    void pullSticker(int number, Point to) {
        press(Route::Coloring::kStickers);
        const double x = 355 + 106 * number;
        player->down(1, {x, 680});
        player->move(1, {x, 500});
        player->move(1, to);
    }

    void stick(int number, Point at) {
        pullSticker(number, at);
        player->up(1);
        player->wait(0.6);
    }

    void choosePage(Point thumbnail) {
        press(Route::Coloring::kPages);
        player->tap(thumbnail);
        ASSERT_TRUE(Route::Coloring::awaitSlowPage(*player));
    }

    /// The names of the big stickers on the screen, from back to front.
    std::vector<std::string> stickersShown() const {
        std::vector<std::string> names;
        for (const auto& image : state().images) {
            if (image.name.starts_with("Sticker_Big_")) names.push_back(image.name);
        }
        return names;
    }

    static Rgb pixel(const BitmapData& picture, Point where) {
        return picture.getPixel(static_cast<int>(where.x), static_cast<int>(where.y));
    }

    static int differingPixels(const BitmapData& one, const BitmapData& other) {
        if (one.rect() != other.rect()) return -1;
        return countPixels(one, [&](Point at, Rgb color) { return color != pixel(other, at); });
    }
};

}  // namespace qb
