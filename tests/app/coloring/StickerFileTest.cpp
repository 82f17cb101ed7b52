/*
 * Checks the text form of a page's stickers: writing it byte for byte, reading it back, and
 * reading damaged text. Writing keeps fractions in positions but reading cuts them off, so a list
 * may change on its first trip and not after that. The unscaled form leaves out the size, and
 * reading then gives 1.
 */
#include <array>
#include <random>

#include <gtest/gtest.h>

#include "app/scenes/ColoringBook/StickerFile.h"

namespace qb {
namespace {

using Stickers = std::vector<SavedSticker>;

// The values are hard to print: fractions, a negative, a size that needs 17 digits, and 0.00001,
// which default stream formatting would turn into 1e-05.
const Stickers kTwo{{3, {402.5, -12.25}, 1.4222222222222223}, {12, {683, 0.00001}, 1}};

TEST(StickerFile, IsWrittenInEitherFormToTheByte) {
    EXPECT_EQ(stickerFileText({}, StickerForm::Scaled), "<Stickers>\n</Stickers>");
    EXPECT_EQ(stickerFileText(kTwo, StickerForm::Scaled),
              "<Stickers>\n"
              "<ThisSticker>\n<IdIndex>3</IdIndex>\n<pX>402.5</pX>\n<pY>-12.25</pY>\n"
              "<cS>1.4222222222222223</cS>\n</ThisSticker>\n"
              "<ThisSticker>\n<IdIndex>12</IdIndex>\n<pX>683</pX>\n<pY>0.00001</pY>\n"
              "<cS>1</cS>\n</ThisSticker>\n"
              "</Stickers>");
    EXPECT_EQ(stickerFileText(Stickers{{1, {-0.0, 7}, 2}}, StickerForm::Unscaled),
              "<Stickers>\n"
              "<ThisSticker>\n<IdIndex>1</IdIndex>\n<pX>0</pX>\n<pY>7</pY>\n</ThisSticker>\n"
              "</Stickers>");
}

TEST(StickerFile, ReadsBackWholePositionsAndExactScales) {
    // Positions are cut toward zero: 402.5 gives 402 and -12.25 gives -12, where rounding down
    // would give -13.
    EXPECT_EQ(*parseStickerFile(stickerFileText(kTwo, StickerForm::Scaled)),
              (Stickers{{3, {402, -12}, 1.4222222222222223}, {12, {683, 0}, 1}}));
    EXPECT_EQ(*parseStickerFile(stickerFileText(kTwo, StickerForm::Unscaled)),
              (Stickers{{3, {402, -12}, 1}, {12, {683, 0}, 1}}));
}

TEST(StickerFile, SkipsABadStickerAndKeepsTheOthers) {
    const SavedSticker good{9, {0, 0}, 1};
    // Only the first case is mended: 2.9 counts as 2, 12px as 0, and missing fields get their
    // defaults. In the others a missing, negative or huge index, a position that is not finite, or
    // a size that is not above 0 drops that sticker, while the one after it is still read.
    const auto cases = std::to_array<std::pair<std::string, Stickers>>({
        {"<IdIndex> 2.9 </IdIndex><pX>12px</pX><Extra/>", {{2, {0, 0}, 1}, good}},
        {"<pX>5</pX>", {good}},
        {"<IdIndex>-1</IdIndex>", {good}},
        {"<IdIndex>1e30</IdIndex>", {good}},
        {"<IdIndex>1</IdIndex><pX>NaN</pX>", {good}},
        {"<IdIndex>1</IdIndex><pY>-Infinity</pY>", {good}},
        {"<IdIndex>1</IdIndex><pY>1e999</pY>", {good}},
        {"<IdIndex>1</IdIndex><cS>0</cS>", {good}},
        {"<IdIndex>1</IdIndex><cS>-2</cS>", {good}},
        {"<IdIndex>1</IdIndex><cS>nan</cS>", {good}},
    });
    for (const auto& [fields, expected] : cases) {
        const auto read = parseStickerFile("<Any><Other/><ThisSticker>" + fields +
                                           "</ThisSticker><ThisSticker><IdIndex>9</IdIndex>"
                                           "</ThisSticker></Any>");
        ASSERT_TRUE(read) << fields;
        EXPECT_EQ(*read, expected) << fields;
    }
}

TEST(StickerFile, WhateverADamagedTextYieldsCanBeSavedAndReadAgain) {
    const std::string whole = stickerFileText(kTwo, StickerForm::Scaled);
    const std::string_view letters = "0123456789-+.e<>/& nainf\xFF";
    std::mt19937 random(1);
    int readable = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = whole;
        for (int edit = 0; edit < 2; ++edit) {
            // Takes out up to two characters and puts one in, so an edit inserts, swaps or
            // shortens.
            text.replace(random() % text.size(), random() % 3, 1,
                         letters[random() % letters.size()]);
        }
        const auto read = parseStickerFile(text);
        if (!read) continue;
        ++readable;
        ASSERT_EQ(*parseStickerFile(stickerFileText(*read, StickerForm::Scaled)), *read) << text;
    }
    // Without this the test could pass on a run in which hardly any damaged text was readable.
    EXPECT_GT(readable, 100);
}

}  // namespace
}  // namespace qb
