/*
 * Checks how stickers are pulled out of their bar, limited to six on a page, picked up again and
 * thrown away. A sticker follows finger 1 from press to release. Letting go over the trash, at
 * kZoom, removes it, while going to the background there keeps it.
 */
#include "SlowBookTest.h"

namespace qb {
namespace {

using namespace Route::Coloring;
using testing::ElementsAre;
using testing::IsEmpty;
using SlowStickers = SlowBookTest;

TEST_F(SlowStickers, APageTakesSixAndNoSeventhUntilOneIsThrownAway) {
    for (const char* device : kSlowDevices) {
        SCOPED_TRACE(device);
        openSlowBook(device);
        for (int number = 1; number <= 7; ++number) stick(number, {150.0 + number * 130, 300});
        EXPECT_EQ(stickersShown().size(), 6u);
        EXPECT_FALSE(state().shows("Sticker_Big_7"));
        EXPECT_LT(distance(state().image("Sticker_Big_4")->centre, {670, 300}), 1);
        EXPECT_NE(colorAt({670, 300}), kWhite);

        player->down(1, {670, 300});
        player->move(1, kZoom);
        EXPECT_TRUE(state().shows("CB_GARBAGE_BTN"));
        player->up(1);
        EXPECT_FALSE(state().shows("CB_GARBAGE_BTN"));
        EXPECT_FALSE(state().shows("Sticker_Big_4"));

        player->wait(0.6);
        stick(7, {700, 200});
        EXPECT_TRUE(state().shows("Sticker_Big_7"));
        // The app has to end first; a save on its way out could otherwise bring the deleted file
        // back for the next device.
        quit();
        std::filesystem::remove(file("Sticker_1.xml"));
    }
}

TEST_F(SlowStickers, TheOldestOneThatShowsUnderTheFingerIsPickedUpByItsGrip) {
    openSlowBook();
    stick(4, {600, 300});
    stick(1, {610, 300});

    stroke({495, 190}, {800, 190});  // a clear corner of both
    EXPECT_EQ(state().image("Sticker_Big_4")->centre, (Point{600, 300}));
    EXPECT_EQ(state().image("Sticker_Big_1")->centre, (Point{610, 300}));

    // The press is {20, 10} from the centre of sticker 4 and that grip is kept, so letting go at
    // {920, 210} leaves the centre at {900, 200}.
    stroke({620, 310}, {920, 210});
    EXPECT_EQ(state().image("Sticker_Big_4")->centre, (Point{900, 200}));
    EXPECT_THAT(stickersShown(), ElementsAre("Sticker_Big_1", "Sticker_Big_4"));

    press(kPaint);
    stroke({900, 200}, {500, 200});
    EXPECT_EQ(state().image("Sticker_Big_4")->centre, (Point{900, 200})) << "not without its bar";
}

TEST_F(SlowStickers, OneComesOutOnlyAboveTheBarAndNearThePress) {
    openSlowBook();
    press(kStickers);
    player->down(1, {673, 680});
    // Sticker 3 is pressed at x = 355 + 106 * 3 = 673. Height 594 is too low, and x = 573 is 100
    // away, just too far; 574 lets it out.
    for (const Point finger : {Point{673, 594}, {573, 594}, {573, 500}}) player->move(1, finger);
    EXPECT_THAT(stickersShown(), IsEmpty());
    player->move(1, {574, 500});
    EXPECT_THAT(stickersShown(), ElementsAre("Sticker_Big_3"));

    player->wait(0.6);
    EXPECT_GT(state().image("Home")->centre.y, 768) << "the bar makes way";
    player->up(1);
    player->wait(0.6);
    EXPECT_LT(state().image("Home")->centre.y, 768);
}

TEST_F(SlowStickers, GoingToTheBackgroundOverTheTrashKeepsTheSticker) {
    openSlowBook();
    pullSticker(2, kZoom);
    EXPECT_THAT(savedStickers(), ElementsAre(SavedSticker{2, kZoom - Point{120, 120}}));
    EXPECT_FALSE(state().shows("CB_GARBAGE_BTN"));
}

}  // namespace
}  // namespace qb
