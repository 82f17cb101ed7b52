/*
 * Draws trees of display objects into small bitmaps and compares them as text, covering order,
 * transforms, masks, blending, vector drawings and filters. Most tests build a tree, call drawn
 * and then change the tree and draw again, because a picture kept from an earlier drawing must not
 * outlive a change. Where the same picture has to be used again, pictureOf compares the identity
 * of the texture handed to the painter, which pixels alone could not show.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Rasteriser.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/raster/Pixels.h"

namespace qb {
namespace {

Texture textureOf(const Sketch& sketch) {
    return Texture::fromBitmapData(make<BitmapData>(fromSketch(sketch)));
}

// Starts from a fresh bitmap on each call, so nothing from an earlier drawing can show through.
Sketch drawn(DisplayObject& object, int width, int height, const DrawObjectOptions& options = {}) {
    BitmapData target(width, height);
    drawObject(target, object, options);
    return sketchOf(target);
}

/// Which picture an object asks a painter for.
std::uint64_t pictureOf(DisplayObject& object) {
    // Keeps the id of the last texture drawn, or 0 if there was none; plain fills are ignored.
    struct : Painter {
        void draw(const Texture& texture, const Rect&, Paint, const RenderState&) override {
            id = texture.source()->id();
        }
        void fill(const Rect&, Rgb, const RenderState&) override {}
        std::uint64_t id = 0;
    } painter;
    object.render(painter, {.matrix = object.transform()});
    return painter.id;
}

TEST(Rasteriser, DrawsATreeInOrderWithoutTheRootsOwnTransform) {
    const auto root = make<Sprite>();
    root->x = 2;
    root->add<Quad>(3, 2, 0x0000FF);
    // The cut takes "w." out of "rw.r". The tint turns white into green, while the clear pixel
    // lets the blue quad show through.
    const auto image = root->place<Image>({1, 0}, textureOf({"rw.r"}).subTexture({1, 0, 2, 1}));
    image->color = 0x00FF00;
    image->scaleY = 2;
    // It would cover the whole target in white if visible were ignored.
    root->add<Quad>(9, 9)->visible = false;

    // The root's x = 2 has no effect here; it counts only when its transform is passed in, as in
    // the next check, where the picture starts at column 2.
    EXPECT_EQ(drawn(*root, 4, 2), (Sketch{"bgb.", "bgb."}));
    EXPECT_EQ(drawn(*root, 4, 2, {.matrix = root->transform(), .clip = IntRect{0, 1, 4, 1}}),
              (Sketch{"....", "..bg"}));

    image->alpha = 0.5;
    BitmapData target(3, 2);
    drawObject(target, *root);
    EXPECT_THAT(target.getPixel32(1, 0), IsAbout(0xFF008080));
}

TEST(Rasteriser, AMaskCutsByItsAlphaAndItsEdges) {
    const auto root = make<Sprite>();
    const auto masked = root->place<Quad>({1, 0}, 9, 9, 0xFF0000);
    // The mask is also a child of the root, yet its black must not appear: only its alpha counts,
    // cutting the red quad to columns 2 and 4 above and column 3 below.
    masked->setMask(root->place<Image>({2, 0}, textureOf({"k.k", ".k."})));
    EXPECT_EQ(drawn(*root, 6, 3), (Sketch{"..r.r.", "...r..", "......"}));

    // This mask belongs to no tree and lies in the root's own coordinates. It leaves columns 0 to
    // 3 of the first row, on top of the inner mask's cut.
    root->setMask(make<Quad>(4, 1));
    EXPECT_EQ(drawn(*root, 6, 3), (Sketch{"..r...", "......", "......"}));
}

TEST(Rasteriser, BlendAndColourTransformTreatAnObjectAsOnePicture) {
    const auto pair = make<Sprite>();
    pair->add<Quad>(2, 1);
    pair->place<Quad>({1, 0}, 2, 1);

    BitmapData target(5, 1, true, kRed);
    drawObject(target, *pair,
               {Matrix::translation(1, 0), {.alphaMultiplier = 0.5}, BlendMode::Erase});
    EXPECT_EQ(sketchOf(target), Sketch{"r???r"});
    // Column 2 lies under both quads. Erasing half of it once leaves 0x80; erasing for each quad
    // in turn would leave about 0x40.
    EXPECT_THAT(target.getPixel32(2, 0), IsAbout(0x80FF0000));
}

TEST(Rasteriser, AShapeStaysSharpWhenEnlargedAndFollowsItsDrawing) {
    const auto shape = make<Shape>();
    EXPECT_EQ(drawn(*shape, 4, 1), Sketch{"...."});
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect({1, 0, 0.5, 1});
    // The rectangle covers half of pixel 1. Enlarged twice it spans x = 2 to 3 exactly, so a full
    // red pixel shows that the shape was drawn anew and not stretched.
    EXPECT_EQ(drawn(*shape, 4, 1), Sketch{".?.."});
    EXPECT_EQ(drawn(*shape, 4, 1, {Matrix::scaling(2, 2)}), Sketch{"..r."});

    shape->graphics().clear();
    EXPECT_EQ(drawn(*shape, 4, 1), Sketch{"...."});
}

TEST(Rasteriser, ASpritesDrawingLiesUnderItsChildrenAndCountsForBoundsAndTouches) {
    const auto sprite = make<Sprite>();
    const auto child = sprite->add<Quad>(2, 1, 0x0000FF);
    sprite->graphics().beginFill(0xFF0000);
    sprite->graphics().drawRect({1, 0, 2, 1});

    EXPECT_EQ(drawn(*sprite, 4, 1), Sketch{"bbr."});
    EXPECT_EQ(sprite->bounds(), (Rect{0, 0, 3, 1}));
    // The child and the drawing overlap here, and the child wins because it lies on top; further
    // right only the drawing is left, and the sprite itself answers.
    EXPECT_EQ(sprite->hitTest({1.5, 0.5}), child.get());
    EXPECT_EQ(sprite->hitTest({2.5, 0.5}), sprite.get());
    EXPECT_EQ(sprite->hitTest({3.5, 0.5}), nullptr);
}

TEST(Rasteriser, AGlowIsMadeAgainOnlyWhenWhatItSurroundsChanges) {
    const auto root = make<Sprite>();
    const auto glowing = root->place<Sprite>({2, 0});
    const auto pixels = make<BitmapData>(1, 1, true, kRed);
    const auto dot = glowing->add<Bitmap>(pixels);
    glowing->filters = {{.color = 0x0000FF, .blurX = 3, .blurY = 0, .strength = 9}};
    // The 3 wide blur gives a third of full alpha beside the dot; times 9 that is clamped to
    // opaque, so the glow compares as plain blue.
    EXPECT_EQ(drawn(*root, 6, 1), Sketch{".brb.."});
    EXPECT_EQ(root->filteredBounds(), (Rect{1, 0, 3, 1}));

    const std::uint64_t picture = pictureOf(*glowing);
    glowing->x = 3;
    // Moving the glowing object itself changes nothing inside it, so the same texture is drawn at
    // the new place.
    EXPECT_EQ(pictureOf(*glowing), picture);

    // Changes the pixels behind the bitmap without touching the display tree, which must still
    // make the glow anew.
    pixels->fillRect(pixels->rect(), kGreen);
    EXPECT_EQ(drawn(*root, 6, 1), Sketch{"..bgb."});
    dot->x = -1;
    EXPECT_EQ(drawn(*root, 6, 1), Sketch{".bgb.."});
    glowing->filters[0].color = kWhite;
    root->filters = {{.color = kBlack, .blurX = 3, .blurY = 0, .strength = 9}};
    // Filters nest: the root's black glow surrounds the child's picture with its white glow
    // already in it, so the dot at column 2 reaches columns 0 to 4.
    EXPECT_EQ(drawn(*root, 6, 1), Sketch{"kwgwk."});
}

}  // namespace
}  // namespace qb
