/*
 * Checks the helpers that need a running app: fitting text into fields, taking display objects
 * apart, reading files and loading images. The fixture launches the app, supplies a text format of
 * size 40 and captures the log, since several results are judged by what was traced or reported.
 * Objects placed on the native stage are checked through their state or through the colour seen on
 * screen.
 */
#include <map>
#include <stdexcept>

#include "app/AppTest.h"
#include "app/Sketches.h"
#include "app/support/AppFiles.h"
#include "app/support/Shapes.h"
#include "app/support/Teardown.h"
#include "app/support/TextImages.h"
#include "platform/base/Log.h"
#include "platform/display/NativeStage.h"
#include "platform/net/Url.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Storage.h"
#include "support/LoopbackServer.h"

namespace qb::clsSupport {
namespace {

using testing::ElementsAre;

class SupportInTheApp : public AppTest {
protected:
    SupportInTheApp() { launch(); }

    TextFormat format{.font = Quillbury::QUILLBURY, .size = 40, .align = HAlign::Right};
    LogCapture log;
};

TEST_F(SupportInTheApp, AFieldShrinksToTheLargestSizeThatFitsAndKeepsItsAnchor) {
    const double widthAt25 = make<TextField>("Acorns", TextFormat{format.font, 25})->width();
    const auto field = make<TextField>(300, 10, "Acorns");
    // Clearing the traces here means that the list checked below holds nothing but the resizes.
    log.traces.clear();

    EXPECT_EQ(AutoResizeText(*field, format, widthAt25, 100), "Acorns");
    // The chosen size is written back into the caller's format, so the next call starts from 25.
    // That size fits into 900, which is why a second trace must not appear.
    EXPECT_EQ(format.size, 25);
    EXPECT_DOUBLE_EQ(field->bounds().right(), 300);
    AutoResizeText(*field, format, 900, 900);
    EXPECT_THAT(log.traces, ElementsAre("clsSupport.AutoResizeText - Text sized reduced to 25 "
                                        "from 40   Text: Acorns"));

    // Nothing fits into 1 by 1, so shrinking stops at size 4.
    AutoResizeText(*field, format, 1, 1);
    EXPECT_EQ(field->format().size, 4);
}

TEST_F(SupportInTheApp, AWrappingFieldClosesInOnItsLines) {
    const auto field = make<TextField>(10, 10, "Acorns Acorns");
    field->setWordWrap(true);
    const double word = make<TextField>("Acorns", format)->width();

    // One and a half words of room force a break after the first word. The field then narrows from
    // the allowed width to that of its longest line plus 40.
    EXPECT_EQ(AutoResizeText(*field, format, word * 1.5, 900, true), "Acorns \nAcorns");
    EXPECT_NEAR(field->width(), word + 40, 0.01);
}

TEST_F(SupportInTheApp, TeardownGoesOnWhenDestroyFails) {
    // The name is set before the throw, which proves that destroy() was called and that the
    // failure came from inside it.
    struct Brittle : Sprite {
        void destroy() {
            name = "destroyed";
            throw std::runtime_error("broken");
        }
    };
    const auto object = nativeStage().place<Brittle>({5, 5});
    object->addChild(bitmapOf({"r"}));
    object->filters = {{}};
    FillSprite(*object);

    // A null entry must be skipped, and a null container accepted, without stopping the work on
    // the real object.
    std::vector<Ref<Brittle>> objects{nullptr, object};
    DisposeOfArrayObject(&objects);
    DisposeOfVectorObject<Brittle>(nullptr);

    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(object->name, "destroyed");
    EXPECT_EQ(object->parent(), nullptr);
    EXPECT_EQ(object->transform(), Matrix{});
    // Empty bounds show that the child, the drawn fill and the filter have gone, as any of them
    // could still take up room.
    EXPECT_TRUE(object->filteredBounds().empty());
}

TEST_F(SupportInTheApp, AFreedImageVanishesFromEveryBitmapThatShowsIt) {
    const Rgb behind = colorAt({2, 2});
    const auto image = make<BitmapData>(8, 8, false, kRed);
    nativeStage().add<Bitmap>(image);

    // With false the image outlives its bitmap, so the one added first still shows red. The second
    // call frees the image itself, and the first bitmap, though still on the stage, shows nothing.
    DisposeOfBitmap(nativeStage().add<Bitmap>(image), false);
    EXPECT_EQ(colorAt({2, 2}), 0xFF0000);
    DisposeOfBitmap(nativeStage().add<Bitmap>(image));
    EXPECT_TRUE(image->rect().empty());
    EXPECT_EQ(colorAt({2, 2}), behind);
}

TEST_F(SupportInTheApp, TextsComeFromTheAssetsAndDeletionIsInStorage) {
    const std::string story = "Narration/page_strings.xml";
    EXPECT_THAT(*ReadTextFile(story), testing::HasSubstr("<Pages"));
    // Reading looks in the assets, while FileExists() and DeleteFile() look in storage. A file in
    // one place is therefore not found through the other, as the note below shows from the
    // opposite side.
    EXPECT_FALSE(FileExists(story));

    ASSERT_TRUE(storage().write("note.txt", asBytes("hello")));
    missingAssetsExpected = true;
    EXPECT_FALSE(ReadTextFile("note.txt"));
    EXPECT_TRUE(FileExists("note.txt"));
    DeleteFile("note.txt");
    EXPECT_FALSE(FileExists("note.txt"));
}

TEST_F(SupportInTheApp, ExternalImagesArriveWithTheirAddressUnlessTheyFail) {
    LoopbackServer server;
    server.serve("/red.png", std::string(asText(encodePng(fromSketch({"r."})))));
    server.serve("/junk.png", "no picture");
    ASSERT_TRUE(storage().write("blue.png", encodePng(fromSketch({"b"}))));
    const std::string file = fileUrl(storage().folder() / "blue.png");

    const Owner owner;
    std::map<std::string, Sketch> arrived;
    // Two addresses should succeed, one from the server and one from a file. The other two fail
    // for different reasons: one delivers data that is no picture, the other was never given to
    // the server.
    for (const auto& address :
         {server.url("/red.png"), server.url("/junk.png"), server.url("/none.png"), file}) {
        LoadExternalImage(address,
                          {&owner, [&](const Ref<BitmapData>& image, const std::string& from) {
                               arrived[from] = sketchOf(*image);
                           }});
    }
    // No callback may run inside LoadExternalImage(), not even for a local file.
    EXPECT_TRUE(arrived.empty());
    // Each address ends in either one arrival or one error, so a sum of 4 means that all have
    // finished, in whatever order.
    EXPECT_TRUE(player->waitUntil([&] { return arrived.size() + log.errors.size() == 4; }));
    EXPECT_EQ(arrived, (decltype(arrived){{server.url("/red.png"), {"r."}}, {file, {"b"}}}));
}

}  // namespace
}  // namespace qb::clsSupport
