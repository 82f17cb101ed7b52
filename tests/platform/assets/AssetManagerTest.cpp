/*
 * Loads small files from a temporary folder through an asset manager and checks what can then be
 * looked up, logged and reported. Each test writes its files, queues paths and starts a load.
 * Callbacks come only when the worker pool is finished or delivered, so a test can act while a
 * load is still under way. The fixture is itself the owner of the callbacks and collects completed
 * loads in order.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetTree.h"
#include "platform/base/Log.h"
#include "platform/base/TempDir.h"
#include "platform/base/Workers.h"
#include "platform/raster/ImageCodec.h"
#include "platform/text/Fonts.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names probe the prefix "rat_": "Rat_3" differs in case and "brat_4" has it only in the
// middle. The huge width of "brat_4" must be cut to what the sheet has left from x = 6.
constexpr const char* kAtlas = R"(<TextureAtlas imagePath="rat_sheet.png">
    <SubTexture name="rat_2" x="2" y="1" width="3" height="4"/>
    <SubTexture name="rat_10" x="0" y="0" width="1" height="1"/>
    <SubTexture name="Rat_3" x="0" y="0" width="1" height="1"/>
    <SubTexture name="brat_4" x="6" y="0" width="9999999999" height="1"/></TextureAtlas>)";

/// Frames of silence: a header each, then zeros.
std::string silentMp3() {
    std::string frame = "\xFF\xFB\x90\xC0";
    // Growing the string adds zeros after the four header bytes, so ten frames make 4170 bytes.
    frame.resize(417);
    std::string file;
    for (int i = 0; i < 10; ++i) file += frame;
    return file;
}

// Members are built from top to bottom and destroyed in reverse, so the folder exists before the
// tree is made on it, and the manager goes before the pool and the tree.
struct AssetManagerTest : testing::Test, Owner {
    void put(const std::string& path, std::string_view content) {
        putFile(dir.path() / path, content);
    }
    void putPicture(const std::string& path, int side) {
        // The top byte, 0x80, is the alpha that later tests read back to prove that the pixels
        // were decoded.
        put(path, asText(encodePng(BitmapData(side, side, true, 0x80FF0000))));
    }

    void start(const std::string& path) {
        assets.enqueue(path);
        // The path is captured by value because the callback runs after this method has returned.
        assets.loadQueue(this, [this, path] { completed.push_back(path); });
    }
    void load(const std::string& path) {
        start(path);
        pool.finish();
    }

    TempDir dir;
    AssetTree tree{dir.path()};
    Workers pool;
    LogCapture log;
    AssetManager assets;
    std::vector<std::string> completed;
};

TEST_F(AssetManagerTest, LoadsAFolderTreeIntoSeparateNameSpaces) {
    putPicture("game/star.png", 4);
    put("game/deep/er/star.mp3", silentMp3());
    put("game/star.pex", "<Emitter/>");
    // Neither this file nor the hidden folder below may yield an asset or a logged error.
    put("game/letters.ttf", "passed over");
    put("game/.hidden/junk.png", "passed over");
    putPicture("game2/other.png", 1);

    std::vector<double> progress;
    assets.enqueue("game");
    assets.loadQueue({this, [&] { completed.emplace_back("game"); }},
                     {this, [&](double share) {
                          progress.push_back(share);
                          // No texture may be seen until the load is whole, so "star" appears
                          // together with the final share of 1.
                          EXPECT_EQ(assets.hasTexture("star"), share == 1);
                      }});
    EXPECT_THAT(progress, IsEmpty());
    pool.finish();

    EXPECT_THAT(completed, ElementsAre("game"));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // Listeners may take a share of 1 as the end, so it must come exactly once.
    EXPECT_EQ(std::ranges::count(progress, 1), 1);
    EXPECT_THAT(assets.getTextureNames(), ElementsAre("star"));
    EXPECT_EQ(assets.getTexture("star").width(), 4);
    // The picture, the sound and the XML are all called "star" and do not displace one another.
    EXPECT_GT(assets.getSound("star")->seconds(), 0);
    EXPECT_TRUE(assets.getXml("star")->child("Emitter"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AssetManagerTest, PrefixLookUpIsSortedExactAndWithoutSheets) {
    put("game/a_description.xml", kAtlas);
    putPicture("game/rat_sheet.png", 8);
    putPicture("game/rat_1.png", 2);
    load("game");

    // Names sort as text, so "rat_10" comes before "rat_2". The sheet "rat_sheet" also begins with
    // the prefix but is left out.
    EXPECT_THAT(assets.getTextureNames("rat_"), ElementsAre("rat_1", "rat_10", "rat_2"));
    const Texture last = assets.getTextures("rat_").back();
    EXPECT_EQ(last.name(), "rat_2");
    EXPECT_EQ(last.region(), (IntRect{2, 1, 3, 4}));
    // The atlas is registered under the name of its XML file, and its parts share the source of
    // the sheet instead of copying it.
    EXPECT_EQ(last.source(), assets.getTextureAtlas("a_description").sheet.source());
    // The sheet is 8 wide and the part starts at 6, which leaves 2.
    EXPECT_EQ(assets.getTexture("brat_4").width(), 2);

    assets.removeTexture("rat_10");
    EXPECT_THAT(assets.getTextureNames("rat_1"), ElementsAre("rat_1"));
}

// Both the part and the sheet are called "rat", and the atlas names no picture. The rounds load
// the folder, load it again over itself, and then load only the XML, which has to find the sheet
// loaded before. Width 3 tells the part from the sheet, which is 8 wide.
TEST_F(AssetManagerTest, ATextureMayShareTheNameOfItsSheet) {
    put("game/rat.xml", R"(<TextureAtlas><SubTexture name="rat" width="3" height="3"/>
                           </TextureAtlas>)");
    putPicture("game/rat.png", 8);
    for (const char* path : {"game", "game", "game/rat.xml"}) {
        load(path);
        EXPECT_EQ(assets.getTextures("rat").at(0).width(), 3) << path;
        EXPECT_EQ(assets.getTextureAtlas("rat").sheet.width(), 8) << path;
    }
}

TEST_F(AssetManagerTest, RegistersABitmapFontUnderItsFileName) {
    Fonts registry;
    putPicture("fonts/letters.png", 8);
    put("fonts/Scores.fnt", R"(<font><info face="Other" size="37"/>
        <pages><page id="0" file="letters.png"/></pages></font>)");
    load("fonts");
    // The font goes by "Scores", from the file name, and not by the face "Other" given inside it.
    EXPECT_EQ(registry.find("Scores")->nativeSize(), 37);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AssetManagerTest, MissingAndBrokenAssetsAreLoggedOnceAndStandInEmpty) {
    // The picture that this atlas asks for is never written, which is why "rat_sheet" is among the
    // missing below.
    put("game/atlas.xml", kAtlas);
    for (const char* path : {"game/bad.mp3", "game/bad.png", "game/bad.xml"}) put(path, "<junk");
    putPicture("game/good.png", 1);
    assets.enqueue("absent.png");
    // This path leads out of the tree, so it counts as missing although a folder called game
    // exists inside.
    assets.enqueue("../game");
    load("game");
    EXPECT_THAT(completed, ElementsAre("game"));
    EXPECT_TRUE(assets.hasTexture("good"));

    // Asking whether something exists, or listing names, must not log: "probed" is absent from the
    // list below.
    EXPECT_FALSE(assets.hasTexture("probed") || assets.hasSound("probed"));
    EXPECT_THAT(assets.getTextureNames("probed"), IsEmpty());
    EXPECT_TRUE(assets.getTexture("bad").empty());
    EXPECT_EQ(assets.getSound("bad")->seconds(), 0);
    EXPECT_FALSE(assets.getXml("bad")->document_element());
    // The three look-ups of "bad" above add one entry between them, after those from the load
    // itself. With seven missing names there are seven logged errors.
    EXPECT_THAT(tree.missing(), ElementsAre("absent.png", "../game", "game/bad.mp3", "game/bad.png",
                                            "game/bad.xml", "rat_sheet", "bad"));
    EXPECT_EQ(log.errors.size(), tree.missing().size());
}

TEST_F(AssetManagerTest, OverlappingLoadsEachCompleteOnceAndTheLaterWins) {
    // The first picture has 250,000 pixels and the second 4, so the second may well be decoded
    // first. The order of the loads must decide all the same.
    putPicture("first/page.png", 500);
    putPicture("second/page.png", 2);
    start("first");
    start("second");
    // Nothing is queued here, yet the load still completes, in its turn and not at once.
    assets.loadQueue(this, [this] { completed.emplace_back("empty"); });
    EXPECT_THAT(completed, IsEmpty());
    pool.finish();
    // A second round shows that no completion is delivered twice.
    pool.finish();
    EXPECT_THAT(completed, ElementsAre("first", "second", "empty"));
    EXPECT_EQ(assets.getTexture("page").width(), 2);
}

TEST_F(AssetManagerTest, PurgingAbandonsLoadsButNotWhatWasHandedOut) {
    for (const char* path : {"old/a.png", "abandoned/b.png", "new/c.png"}) putPicture(path, 2);
    load("old");
    const Texture kept = assets.getTexture("a");
    start("abandoned");
    // This path is queued but not started. The purge must drop it as well as the load under way,
    // or "a" would be back among the names after the next load.
    assets.enqueue("old");
    assets.purge();
    load("new");

    EXPECT_THAT(completed, ElementsAre("old", "new"));
    EXPECT_THAT(assets.getTextureNames(), ElementsAre("c"));
    // The texture handed out before the purge keeps its pixels.
    EXPECT_EQ(kept.alphaAt({1, 1}), 0x80U);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AssetManagerTest, AManagerMayGoInsideItsOwnCallback) {
    putPicture("game/a.png", 2);
    // A moment of 0 destroys the manager at the first progress report, and 1 at the last one, just
    // before completion would be due. In both cases the completion callback must stay silent.
    for (const double moment : {0.0, 1.0}) {
        auto manager = std::make_unique<AssetManager>();
        manager->enqueue("game");
        manager->loadQueue({this, [] { ADD_FAILURE(); }}, {this, [&](double share) {
                                                               if (share >= moment) manager.reset();
                                                           }});
        pool.finish();
        EXPECT_FALSE(manager);
    }
}

TEST_F(AssetManagerTest, DeferredPicturesAreOnlyMeasuredUntilNeeded) {
    putPicture("game/whole.png", 5);
    // A PNG states its size within its first 33 bytes, so 50 bytes are enough to measure the
    // picture but not to decode it.
    put("game/header.png", contentOf(dir.path() / "game/whole.png").substr(0, 50));
    AssetManager lazy({.mipmaps = true, .deferDecoding = true});
    lazy.enqueue("game");
    lazy.loadQueue({});
    pool.finish();

    EXPECT_EQ(lazy.getTexture("header").width(), 5);
    // Reading a pixel needs the whole picture, so this forces the decoding that was put off.
    EXPECT_EQ(lazy.getTexture("whole").alphaAt({4, 4}), 0x80U);
    EXPECT_TRUE(lazy.getTexture("whole").source()->mipmaps());
}

}  // namespace
}  // namespace qb
