/*
 * Checks how picture sheets are loaded and how images are cut from them by name. A test writes a
 * PNG and an XML description for a sheet into a temporary folder, appends its name, starts the
 * load and lets the workers finish before it asks for images. Images handed out are copies with
 * their own pixels. The page manager also takes an image's place from the end of its name.
 */
#include <gmock/gmock.h>

#include "app/scenes/ColoringBook/Cpu/SheetManager.h"
#include "platform/assets/AssetTree.h"
#include "platform/base/Log.h"
#include "platform/base/TempDir.h"
#include "platform/base/Workers.h"
#include "platform/raster/ImageCodec.h"
#include "support/TestFiles.h"

namespace qb::cpubook {
namespace {

class SheetManagerTest : public testing::Test, public Owner {
protected:
    /// A sheet of 8 x 8 pixels in one colour.
    void putSheet(const std::string& name, Rgb color, const std::string& entries) {
        putFile(folder.path() / (name + ".png"), asText(encodePng({8, 8, false, color})));
        putFile(folder.path() / (name + ".xml"),
                "<?xml version='1.0'?><TextureAtlas>" + entries + "</TextureAtlas>");
    }

    void load(SheetManager& sheets, std::initializer_list<const char*> names) {
        for (const char* name : names) sheets.Append_Assets(name);
        sheets.Load_Assets();
        pool.finish();
    }

    TempDir folder;
    Workers pool;
    AssetTree tree{folder.path()};
    int loads = 0;
    Callback<> countLoad{this, [this] { ++loads; }};
};

TEST_F(SheetManagerTest, HandsOutCopiesOfTheFirstMatchThatOutliveTheSheets) {
    // Odd numbers are mended, not refused: y='junk' counts as 0 and the width 12.5 as 12. The
    // note, the tag's name and frameX have no effect.
    putSheet("one", 0xFF0000,
             "<!-- a note --><Any name='a'  x='-3' y='junk' width='12.5' height='4' frameX='9'/>");
    putSheet("two", 0x0000FF, "<SubTexture name='a' x='0' y='0' width='8' height='8'/>");
    External_PNG_Sheet_Manager sheets("", countLoad);
    load(sheets, {"one", "two"});
    EXPECT_EQ(loads, 1);

    const auto copy = sheets.Get_Image("a", Point{5, 6});
    sheets.Get_Image("a")->bitmapData()->fillRect({0, 0, 12, 4}, 0);
    sheets.Purge_Assets();
    EXPECT_FALSE(sheets.Image_Exists("a"));
    EXPECT_EQ(sheets.Get_Image("a")->width(), 0);

    EXPECT_EQ(copy->bounds(), (Rect{5, 6, 12, 4}));
    for (int x = 0; x < 12; ++x) {
        // The cut starts at x = -3, so column x shows sheet column x - 3. Only 3 to 10 fall on the
        // sheet's 8 pixels, and the rest stays transparent. Red shows that the sheet appended
        // first won.
        EXPECT_EQ(copy->bitmapData()->getPixel32(x, 0), x >= 3 && x < 11 ? 0xFFFF0000 : 0) << x;
    }
}

TEST_F(SheetManagerTest, APageImageIsFoundAndPlacedByItsName) {
    putSheet("page", kWhite,
             "<S name='CP_1_Layer_3_240_96' x='0' y='0' width='2' height='2'/>"
             "<S name='CP_1_Layer_Lines_0_7' x='0' y='0' width='2' height='2'/>"
             "<S name='Layer_1' x='0' y='0' width='-2' height='2'/>");
    External_PNG_Page_Manager sheets("");
    load(sheets, {"page"});

    // The two numbers at the end are the place and not part of the name to ask for, so 240_96
    // becomes (240, 96). A place given in the call overrides it.
    EXPECT_EQ(sheets.Get_Image("CP_1_Layer_3")->position(), (Point{240, 96}));
    EXPECT_EQ(sheets.Get_Image("CP_1_Layer_3", Point{10, 20})->position(), (Point{10, 20}));
    EXPECT_EQ(sheets.Get_Image("CP_1_Layer_Lines")->position(), (Point{0, 7}));
    EXPECT_EQ(sheets.Get_Image("Layer_1")->width(), 0);

    const LogCapture log;
    // The full name is no key, so this asks for an image that is not there.
    sheets.Get_Image("CP_1_Layer_3_240_96");
    EXPECT_THAT(log.traces, testing::ElementsAre("No get image"));
}

TEST_F(SheetManagerTest, FilesThatCannotBeReadAreLoggedAndTheLoadCompletes) {
    const std::string entry = "<S name='a' x='0' y='0' width='2' height='2'/>";
    putSheet("badImage", kWhite, entry);
    putFile(folder.path() / "badImage.png", "junk");
    putSheet("badDescription", kWhite, "<S");
    putSheet("empty", kWhite, "");

    const LogCapture log;
    External_PNG_Sheet_Manager sheets("", countLoad);
    load(sheets, {"badImage", "badDescription", "empty", "absent"});
    // Four bad sheets give four errors in all but a single completion, so a caller that waits for
    // the load is not left hanging.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(sheets.Get_Image("a")->bitmapData()->getPixel32(0, 0), 0u);
}

TEST_F(SheetManagerTest, ARunningLoadTakesNoMoreSheets) {
    putSheet("one", kWhite, "");
    putSheet("late", kWhite, "<S name='a' x='0' y='0' width='2' height='2'/>");
    External_PNG_Sheet_Manager sheets("", countLoad);
    sheets.Append_Assets("one");
    sheets.Load_Assets();
    // The first load is still under way, as the pool has not been finished. The new name and the
    // second start are both passed over, and the count stays at 1.
    load(sheets, {"late"});
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(sheets.Image_Exists("a"));
}

}  // namespace
}  // namespace qb::cpubook
