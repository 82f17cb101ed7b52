/*
 * Draws small scenes on a 64 by 48 headless host and reads pixels back from its screenshots.
 * Scenes are built on the native stage, the GPU stage and the video plane, and the expected
 * colours follow from stacking, tint, alpha, masks and filtering. Other tests compare the GPU with
 * the CPU rasteriser, count uploaded and freed bytes, and lose the context between two draws.
 * Where blending rounds, colours are compared through difference() with a small tolerance.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Rasteriser.h"
#include "platform/display/Shape.h"
#include "platform/gpu/RenderTexture.h"
#include "platform/gpu/Renderer.h"
#include "platform/host/HeadlessHost.h"
#include "platform/raster/ImageCodec.h"

namespace qb {
namespace {

constexpr Argb kRed = 0xFFFF0000;
constexpr Argb kGreen = 0xFF00FF00;
constexpr Argb kBlue = 0xFF0000FF;

// Returns the largest gap in any one channel, not the sum: 0x400000 against 0x3F0001 gives 1.
int difference(Rgb a, Rgb b) {
    int most = 0;
    for (const auto channel : {redOf, greenOf, blueOf}) {
        most = std::max(most, std::abs(static_cast<int>(channel(a) - channel(b))));
    }
    return most;
}

/// Red on the left, blue on the right.
Ref<BitmapData> halves(int size) {
    auto pixels = make<BitmapData>(size, size, true, kRed);
    // The rectangle is as wide as the whole bitmap but starts in its middle, so fillRect has to
    // clip it at the right edge.
    pixels->fillRect({size / 2, 0, size, size}, kBlue);
    return pixels;
}

class RendererTest : public testing::Test {
protected:
    // Takes a new screenshot on each call, so a change to the tree shows in the next pixel read.
    Rgb at(int x, int y) { return host.screenshot().getPixel(x, y); }

    HeadlessHost host{{.device = {"small", 64, 48, "Desktop", true}}};
};

// The three squares share a corner and grow from front to back, so each pixel tested lies in one
// layer fewer. Hiding the GPU stage uncovers the red video plane at (15, 15).
TEST_F(RendererTest, LayersStackInOrderAndAHiddenOneIsLeftOut) {
    nativeStage().add<Quad>(10, 10, 0x0000FF);
    gpuStage().add<Quad>(20, 20, 0x00FF00);
    videoPlane()->add<Quad>(30, 30, 0xFF0000);
    EXPECT_EQ(at(5, 5), 0x0000FFU);
    EXPECT_EQ(at(15, 15), 0x00FF00U);
    EXPECT_EQ(at(25, 25), 0xFF0000U);
    EXPECT_EQ(at(35, 35), kBlack);
    gpuStage().layerVisible = false;
    EXPECT_EQ(at(15, 15), 0xFF0000U);
}

TEST_F(RendererTest, AnAtlasIsOneDrawCallWithTintAndInheritedAlpha) {
    const Texture atlas = Texture::fromBitmapData(halves(8));
    const auto group = gpuStage().add<Sprite>();
    group->alpha = 0.5;
    // Red 0xFF0000 tinted with 0x80FFFF is 0x800000, and the group's alpha of 0.5 over black makes
    // it 0x400000. The blue image overlaps from x = 2: half of 0x0000FF over half of 0x400000
    // gives 0x200080.
    group->add<Image>(atlas.subTexture({0, 0, 4, 8}))->color = 0x80FFFF;
    group->place<Image>({2, 0}, atlas.subTexture({4, 0, 4, 8}));
    EXPECT_LE(difference(at(0, 0), 0x400000), 1);
    EXPECT_LE(difference(at(3, 0), 0x200080), 1);
    // Both images cut their area from the same atlas, so no texture change splits the batch.
    EXPECT_EQ(host.runtime().drawList().batches().size(), 1U);
}

TEST_F(RendererTest, SmoothingAndMipMapsBlendNeighbours) {
    const auto image = gpuStage().add<Bitmap>(halves(2));
    // Two pixels become 32, with the border at x = 16. That pixel's centre lies almost midway
    // between the two source centres, so smoothing mixes red and blue nearly equally; without it
    // the nearest source pixel is blue.
    image->setScale(16);
    EXPECT_LE(difference(at(16, 8), 0x7F007F), 10);
    image->smoothing = false;
    EXPECT_EQ(at(16, 8), 0x0000FFU);

    // One white line in eight: sampling without mip-maps would miss them all.
    const auto lines = make<BitmapData>(64, 64, false, kBlack);
    for (int x = 0; x < 64; x += 8) lines->fillRect({x, 0, 1, 64}, kWhite);
    // At one eighth of the size, one white line in eight averages to 255 / 8, about 0x20 in each
    // channel.
    gpuStage().add<Image>(Texture(make<TextureSource>(lines, true)))->setScale(1.0 / 8);
    EXPECT_LE(difference(at(3, 3), 0x202020), 2);
}

TEST_F(RendererTest, TheGpuAndTheCpuDrawOneTreeAlike) {
    const auto stencil = make<BitmapData>(20, 20, true, kRed);
    // The stencil's top left quarter is empty, its bottom right quarter half transparent, and the
    // other two are opaque. Its colours do not matter to the mask.
    stencil->fillRect({0, 0, 10, 10}, 0);
    stencil->fillRect({10, 10, 10, 10}, 0x80FFFFFF);

    gpuStage().add<Quad>(64, 48, 0x202020);
    const auto masked = gpuStage().place<Sprite>({30, 4});
    // Turned by 90 degrees about (30, 4), local (x, y) lands at (30 - y, 4 + x). Screen pixel (25,
    // 8) therefore reads the stencil at (4, 4), which is empty, and (25, 18) reads it at (14, 4),
    // which is opaque.
    masked->rotation = radians(90);
    masked->add<Quad>(40, 40, 0x00FF00);
    masked->setMask(make<Bitmap>(stencil));
    const auto clipped = gpuStage().place<Bitmap>({34, 0}, halves(30));
    // The mask is a child of the stage too, but it only clips: (42, 8) shows the bitmap's red and
    // not the quad above it.
    clipped->setMask(gpuStage().place<Quad>({40, 5}, 15, 10));
    const auto shape = gpuStage().place<Shape>({10, 32});
    shape->graphics().beginFill(0xFFFF00);
    shape->graphics().drawCircle({5, 5}, 5);
    shape->filters = {GlowFilter{.color = 0xFF00FF}};

    const BitmapData gpu = host.screenshot();
    EXPECT_EQ(gpu.getPixel(25, 8), 0x202020U);
    EXPECT_EQ(gpu.getPixel(25, 18), 0x00FF00U);
    EXPECT_EQ(gpu.getPixel(38, 8), 0x202020U);
    EXPECT_EQ(gpu.getPixel(42, 8), 0xFF0000U);

    BitmapData cpu(64, 48, false, kBlack);
    // The same tree goes through the CPU rasteriser, and no channel of any pixel may differ by
    // more than 2.
    drawObject(cpu, gpuStage());
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_LE(difference(gpu.getPixel(x, y), cpu.getPixel(x, y)), 2) << x << ", " << y;
        }
    }
}

TEST_F(RendererTest, ABitmapUploadsOnlyWhatChangedAndFreesItsTexture) {
    const auto pixels = halves(40);
    nativeStage().add<Bitmap>(pixels);
    host.draw();
    // With nothing changed since the last draw, compose() reports that there is no new picture.
    EXPECT_FALSE(host.runtime().compose());
    const GpuMemory before = renderer().memory();

    pixels->fillRect({7, 9, 3, 2}, kGreen);
    EXPECT_TRUE(host.runtime().compose());
    EXPECT_EQ(at(9, 10), 0x00FF00U);
    EXPECT_EQ(at(10, 10), 0xFF0000U);
    // Only the changed rectangle is sent: 3 by 2 pixels of 4 bytes, 24 bytes rather than the
    // bitmap's 6400.
    EXPECT_EQ(renderer().memory().uploadedBytes - before.uploadedBytes, 3 * 2 * 4);

    nativeStage().removeChildren();
    host.draw();
    EXPECT_EQ(before.textureBytes - renderer().memory().textureBytes, 40 * 40 * 4);
}

TEST_F(RendererTest, FilePicturesAndRenderTexturesSurviveALostContext) {
    gpuStage().add<Image>(
        Texture(make<TextureSource>(encodePng(*halves(8)), 8, 8, nullptr, false)));
    RenderTexture canvas(8, 8);
    // Moves the green bar down to rows 1 and 2 of the canvas.
    canvas.draw(make<Quad>(8, 2, 0x00FF00), Matrix::translation(0, 1));
    gpuStage().place<Image>({10, 0}, canvas.texture());
    host.draw();

    host.runtime().loseContext();
    // Drawn after the loss and before any new frame, so the canvas must bring back its green bar
    // and then add the white column. Pixel (15, 1) is canvas (5, 1), in the bar, and (11, 6) is
    // canvas (1, 6), in the column.
    canvas.draw(make<Quad>(2, 8, 0xFFFFFF));
    EXPECT_EQ(at(6, 1), 0x0000FFU);
    EXPECT_EQ(at(15, 1), 0x00FF00U);
    EXPECT_EQ(at(11, 6), kWhite);
    EXPECT_EQ(canvas.pixels().getPixel32(5, 6), 0U);

    // Unlike draw(), replace() discards what the canvas held, so the green at (15, 1) goes.
    canvas.replace(make<Quad>(1, 1));
    EXPECT_EQ(at(15, 1), kBlack);
}

}  // namespace
}  // namespace qb
