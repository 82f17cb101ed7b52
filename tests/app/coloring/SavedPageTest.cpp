/*
 * Checks how a page's paint and stickers are saved, loaded and recovered when the disk is full or
 * a file cannot be read. A page is made from its number alone, while the fixture sets up storage
 * in a temporary folder, the workers that loading needs, and the log. A save that fails leaves the
 * old file and waits for a later chance. A file that cannot be read is renamed before a new one
 * takes its name.
 */
#include <array>

#include <gmock/gmock.h>

#include "app/scenes/ColoringBook/SavedPage.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/TempDir.h"
#include "platform/base/Workers.h"
#include "platform/host/Application.h"
#include "platform/raster/ImageCodec.h"
#include "platform/storage/Storage.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class SavedPageTest : public testing::Test, public Owner {
protected:
    // The result comes through a callback that writes to a local variable, so the workers must
    // finish before the function returns.
    Ref<BitmapData> load() {
        Ref<BitmapData> paint;
        page.Load_From_File(this, {this, [&](const Ref<BitmapData>& loaded) { paint = loaded; }});
        threads.finish();
        return paint;
    }

    static std::string png(const BitmapData& picture) {
        return std::string(asText(encodePng(picture)));
    }

    std::string onDisk(std::string_view name) const { return contentOf(folder.path() / name); }

    void failToSave(const std::vector<SavedSticker>& these) const {
        const FullDisk full;
        EXPECT_FALSE(page.Save_Stickers(these, StickerForm::Scaled));
    }

    TempDir folder;
    Storage files{folder.path()};
    Workers threads;
    LogCapture log;
    Application app{Device{}};
    PerRunStore launch;
    const SavedPage page{3};
    const std::vector<SavedSticker> stickers{{4, {10, 20}, 1.5}};
};

TEST_F(SavedPageTest, APageNeverSavedIsWhiteAndBare) {
    const auto paint = load();
    EXPECT_EQ(paint->rect(), (IntRect{0, 0, 1366, 768}));
    EXPECT_EQ(paint->getPixel32(700, 400), 0xFFFFFFFF);
    EXPECT_THAT(page.Load_Stickers(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SavedPageTest, AFailedSaveIsLoggedAndKeepsTheOldDrawing) {
    ASSERT_TRUE(page.Save_To_File({1366, 768, false, 0x123456}));
    ASSERT_TRUE(page.Save_Stickers(stickers, StickerForm::Scaled));
    {
        const FullDisk full;
        EXPECT_FALSE(page.Save_To_File({1366, 768, false, kBlack}));
        EXPECT_FALSE(page.Save_Stickers({}, StickerForm::Scaled));
    }
    EXPECT_THAT(log.errors, SizeIs(2));
    EXPECT_TRUE(onDisk("Page_3.png") == png({1366, 768, false, 0x123456}));
    EXPECT_EQ(onDisk("Sticker_3.xml"), stickerFileText(stickers, StickerForm::Scaled));
    // The exact list of names also shows that the failed writes left no partial file behind.
    EXPECT_THAT(namesIn(folder.path()), testing::ElementsAre("Page_3.png", "Sticker_3.xml"));
}

TEST_F(SavedPageTest, AFailedSaveIsMadeUpForAtTheNextChance) {
    const auto chances = std::to_array<std::pair<const char*, std::function<void()>>>(
        {{"another page's save", [] { SavedPage(4).Save_Stickers({}, StickerForm::Scaled); }},
         {"the background", [&] { app.dispatch(Application::DEACTIVATE); }},
         {"the end of the app", [&] { launch.clear(); }}});
    for (const auto& [name, chance] : chances) {
        // The file is removed first, so that its text can come only from the save being made up
        // for.
        std::filesystem::remove(folder.path() / "Sticker_3.xml");
        failToSave(stickers);
        chance();
        EXPECT_EQ(onDisk("Sticker_3.xml"), stickerFileText(stickers, StickerForm::Scaled)) << name;
    }
}

TEST_F(SavedPageTest, AFailedSaveNeverComesBackOverANewerOne) {
    // The failed save is of an empty list. Were it still waiting after the good save, clearing the
    // store would write it over the sticker.
    failToSave({});
    page.Save_Stickers(stickers, StickerForm::Scaled);
    launch.clear();
    EXPECT_EQ(page.Load_Stickers(), stickers);
}

TEST_F(SavedPageTest, AFileThatCouldBeNeitherReadNorMovedIsNotOverwrittenLater) {
    // A link that leads to itself shuts the folder, to root as well.
    const TempDir elsewhere;
    std::filesystem::remove(folder.path());
    std::filesystem::create_symlink(folder.path(), folder.path());
    EXPECT_EQ(load()->getPixel(0, 0), kWhite);

    putFile(elsewhere.path() / "Page_3.png", "the old drawing");
    std::filesystem::remove(folder.path());
    std::filesystem::copy(elsewhere.path(), folder.path());
    // The failed load is remembered, so the save moves the old drawing aside before it writes
    // black under that name.
    EXPECT_TRUE(page.Save_To_File({1366, 768, false, kBlack}));
    EXPECT_EQ(onDisk("Page_3.png.unreadable-1"), "the old drawing");
    EXPECT_EQ(load()->getPixel(0, 0), kBlack);
}

TEST_F(SavedPageTest, APictureOfAnotherSizeLiesOnWhite) {
    putFile(folder.path() / "Page_3.png", png({10, 10, true, 0x80000000}));
    const auto paint = load();
    // This is half-transparent black over white: 255 * (255 - 128) / 255 is 127, or 0x7F. Pixel
    // (9, 9) is the last one covered, and (10, 10) is bare paper.
    EXPECT_EQ(paint->getPixel32(9, 9), 0xFF7F7F7F);
    EXPECT_EQ(paint->getPixel32(10, 10), 0xFFFFFFFF);
}

TEST_F(SavedPageTest, UnreadableFilesAreSetAsideNotOverwritten) {
    const std::string black = png({1366, 768, false, kBlack});
    // An empty file, half a PNG, and a whole PNG that is 5000 pixels wide. The last is well formed
    // yet refused, unlike the small picture in the test above, which is laid on white.
    const auto pictures = std::to_array<std::string>(
        {"", black.substr(0, black.size() / 2), png({5000, 2, false, kBlack})});
    int count = 0;
    for (const std::string& picture : pictures) {
        putFile(folder.path() / "Page_3.png", picture);
        putFile(folder.path() / "Sticker_3.xml", "<Stickers><ThisSti");
        const auto paint = load();
        EXPECT_EQ(paint->getPixel(0, 0), kWhite);
        EXPECT_THAT(page.Load_Stickers(), IsEmpty());

        page.Save_To_File(*paint);
        page.Save_Stickers({}, StickerForm::Scaled);
        // Names already taken are passed over, so the three rounds end in 1, 2 and 3.
        const std::string aside = ".unreadable-" + std::to_string(++count);
        EXPECT_EQ(onDisk("Page_3.png" + aside), picture);
        EXPECT_EQ(onDisk("Sticker_3.xml" + aside), "<Stickers><ThisSti");
    }
    EXPECT_THAT(log.errors, SizeIs(6));
}

}  // namespace
}  // namespace qb
