#include <gtest/gtest.h>

#include "app/utils/ButtonAlpha.h"

namespace qb {
namespace {

// A hit test that reads a pixel back through a key colour would miss a picture of that colour.
TEST(ButtonAlpha, IsHitWhereverItsPictureShowsWhateverTheColourAndWhileHidden) {
    auto picture = make<BitmapData>(3, 1);
    picture->writableRow(0)[0] = 0xFFF203B4;
    picture->writableRow(0)[1] = premultiply(0x01FFFFFF);
    const auto button = make<ButtonAlpha>(Texture::fromBitmapData(picture));
    button->visible = false;

    EXPECT_TRUE(button->covers({0.5, 0.5}));
    EXPECT_TRUE(button->covers({1.5, 0.5})) << "the faintest paint";
    EXPECT_FALSE(button->covers({2.5, 0.5}));
    EXPECT_FALSE(button->covers({3.5, 0.5}));
}

}  // namespace
}  // namespace qb
