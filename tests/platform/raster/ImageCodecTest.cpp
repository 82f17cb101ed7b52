/*
 * Exercises the image codec in both directions: pictures go through encodePng and decodeImage and
 * must come back unchanged, and two small files kept as hex stand for the work of other encoders.
 * The same two files are then cut and damaged at every byte, to show that bad input ends in an
 * error with a message or in a picture, but not in a crash. Bare PNG headers check that
 * measureImage and the size limit need no pixel data.
 */
#include "platform/raster/ImageCodec.h"
#include "platform/raster/Pixels.h"

namespace qb {
namespace {

// Reads two digits a byte, so the text needs an even number of them; an odd last digit would
// become a byte of its own.
Bytes fromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

// 16 x 8, all 0xE08020.
const Bytes kJpeg = fromHex(
    "ffd8ffe000104a46494600010100000100010000ffdb00430003020203020203030303040303040508050504"
    "04050a070706080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f1718161418121415"
    "14ffdb00430103040405040509050509140d0b0d141414141414141414141414141414141414141414141414"
    "1414141414141414141414141414141414141414141414141414ffc000110800080010030111000211010311"
    "01ffc4001500010100000000000000000000000000000006ffc4001410010000000000000000000000000000"
    "0000ffc4001501010100000000000000000000000000000008ffc40014110100000000000000000000000000"
    "000000ffda000c03010002110311003f00ab4aea5407ffd9");

// Red, blue and a clear pixel from a palette, with a broken colour profile.
const Bytes kPalettePng = fromHex(
    "89504e470d0a1a0a0000000d49484452000000030000000108030000002c3ee4860000000469434350780000"
    "79e9e8fdff00000009504c5445ff00000000ff00ff00870d1e080000000374524e53ffff00d7ca0d41000000"
    "0c49444154789c6360606402000008000436e0b0a60000000049454e44ae426082");

TEST(ImageCodec, APngKeepsEveryPixelAndIsOpaqueOnlyWhenAllOfThemAre) {
    // The bitmap is created as transparent although each pixel is opaque, so the decoded flag has
    // to come from the pixels and not from the source's flag.
    BitmapData image(256, 2, true, 0xFF123456);
    EXPECT_FALSE(decodeImage(encodePng(image))->transparent());

    for (int x = 0; x < 256; ++x) image.fillRect({x, 1, 1, 1}, packColor(x, 200, 255 - x, 7));
    const Result<BitmapData> decoded = decodeImage(encodePng(image));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_TRUE(decoded->transparent());
    // Has to be an ASSERT: std::equal below is given no end for the decoded rows and would read
    // past a smaller picture.
    ASSERT_EQ(decoded->rect(), image.rect());
    // The picture has rows 0 and 1, so row(2) is the end of the range.
    EXPECT_TRUE(std::equal(image.row(0), image.row(2), decoded->row(0)));
}

TEST(ImageCodec, ReadsFilesFromOtherEncodersInSilence) {
    // The colour profile in kPalettePng is broken, and a decoder that prints a warning about it
    // would be caught here.
    testing::internal::CaptureStderr();
    const Result<BitmapData> photo = decodeImage(kJpeg);
    const Result<BitmapData> icon = decodeImage(kPalettePng);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    ASSERT_TRUE(photo && icon);
    EXPECT_EQ(*measureImage(kJpeg), (ImageSize{16, 8}));
    EXPECT_FALSE(photo->transparent());
    EXPECT_THAT(photo->getPixel32(15, 7), IsAbout(0xFFE08020));
    EXPECT_EQ(sketchOf(*icon), Sketch{"rb."});
}

TEST(ImageCodec, AFileCutAnywhereIsAnErrorAndDamageAnywhereIsSurvived) {
    testing::internal::CaptureStderr();
    for (const Bytes& file : {kJpeg, kPalettePng}) {
        for (std::size_t at = 0; at < file.size(); ++at) {
            // Starts with no bytes at all and ends with just the last one missing; neither may
            // pass for a whole picture.
            EXPECT_FALSE(decodeImage(Bytes(file.begin(), file.begin() + at))) << "cut at " << at;
            Bytes damaged = file;
            // Flipping all eight bits makes sure that the byte differs, whatever it was. Some
            // damage still leaves a readable picture, so both outcomes are accepted, but an error
            // has to say something.
            damaged[at] ^= 0xFF;
            const Result<BitmapData> result = decodeImage(damaged);
            EXPECT_TRUE(result || !result.error().empty()) << "damaged at " << at;
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ImageCodec, JudgesSizeAndFormatFromTheHeaderAlone) {
    // Takes width and height as eight hex digits each and stops there, so whatever is reported was
    // judged before any pixel data.
    const auto header = [](const std::string& size) {
        return fromHex("89504e470d0a1a0a0000000d49484452" + size);
    };
    EXPECT_EQ(*measureImage(header("0000200000001000")), (ImageSize{8192, 4096}));
    // Just past the limits: 0x2001 is 8193 wide, 0x1001 is 4097 high, and the last has sides that
    // would turn negative in a 32-bit int.
    for (const char* size : {"0000200100000001", "0000200000001001", "ffffffffffffffff"}) {
        EXPECT_THAT(decodeImage(header(size)).error(), testing::HasSubstr("too large"));
    }
    EXPECT_FALSE(measureImage(header("0000000000000010")));
    EXPECT_FALSE(measureImage(asBytes("GIF89a, or some other kind of file")));
}

}  // namespace
}  // namespace qb
