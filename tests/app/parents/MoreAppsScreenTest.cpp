/*
 * Walks through the page of apps by touch and checks when the gate appears. On Android the page
 * opens at once and the gate stands before each link; on iOS it stands before the page, and links
 * then open directly. The helpers of ParentsTest pass, fail or close the gate, and state().opened
 * tells which taps led somewhere.
 */
#include "app/parents/ParentsTest.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kLogo{375, 60};

class MoreAppsScreenTest : public ParentsTest {
protected:
    bool isOpen() const { return state().shows("MoreApps_Header"); }
};

TEST_F(MoreAppsScreenTest, TheLastAppCanBeReachedOnEveryDevice) {
    for (const Device& device : devices()) {
        SCOPED_TRACE(device.name);
        launch(device.name);
        openMoreApps();
        ASSERT_TRUE(isOpen());
        const auto centreOf = [&](const char* icon) { return state().image(icon)->centre; };
        EXPECT_LT(distance(centreOf("top_rainbow"), {329, 236}), 0.01);
        EXPECT_LT(distance(centreOf("icon_picnic"), {277, 466}), 0.01);
        EXPECT_LT(distance(centreOf("icon_band"), {784, 656}), 0.01);

        // A quick flick that starts over the list must bring the last row into view without
        // counting as a tap.
        player->drag({680, 700}, {680, 400}, 0.05);
        player->wait(1);
        EXPECT_THAT(state().opened, IsEmpty());
        tapImage("icon_snow");
        if (state().shows("captcha")) passGate();
        EXPECT_THAT(state().opened, ElementsAre("market://details?id=org.example.snow"));

        player->tap(kPageClose);
        expectTheMenu();
    }
}

TEST_F(MoreAppsScreenTest, OnAndroidTheGateGuardsEachLink) {
    launch("android");
    for (const Point link : {Point{700, 200}, kLogo}) {
        player->tap(Route::kApps);
        player->tap(link);
        // The gate covers the page here, so this tap must not close what lies beneath; the page is
        // still open once the gate is closed.
        player->tap(kPageClose);
        closeGate();
        EXPECT_TRUE(isOpen());

        player->tap(link);
        passGate();
        EXPECT_TRUE(isOpen());

        // A wrong answer closes the page too, which is why the loop opens it anew for the next
        // link.
        player->tap(link);
        failGate();
        expectTheMenu();
    }
    EXPECT_THAT(state().opened,
                ElementsAre("market://details?id=org.example.rainbow", "https://www.example.org/"));
}

TEST_F(MoreAppsScreenTest, OnIosTheGateGuardsTheScreen) {
    launch("ipad");
    player->tap(Route::kApps);
    failGate();
    expectTheMenu();
    player->tap(Route::kApps);
    closeGate();
    expectTheMenu();

    openMoreApps();
    player->down(1, {700, 200});
    player->background();  // a touch that is taken away is no tap
    player->foreground();
    tapImage("icon_picnic");
    player->tap(kLogo);
    EXPECT_THAT(state().opened,
                ElementsAre("market://details?id=org.example.picnic", "https://www.example.org/"));
}

TEST_F(MoreAppsScreenTest, ALostOrSpoiltIconIsFetchedAgain) {
    const auto icon = options.runtime.storage / "icon_post.png";
    // A string_view compares by content below; with a plain pointer == would compare addresses.
    for (const std::string_view device : {"android", "ipad"}) {
        SCOPED_TRACE(device);
        launch(device);
        std::filesystem::remove(icon);
        if (device == "ipad") putFile(icon, "no picture");
        log.traces.clear();
        // The first visit finds the icon missing or unreadable, fetches it and ends at the menu;
        // the second one shows it.
        openMoreApps();
        EXPECT_THAT(log.traces, Contains("Empty icon image file found, re-downloading..."));
        expectTheMenu();

        openMoreApps();
        EXPECT_TRUE(state().shows("icon_post"));
    }
}

TEST_F(MoreAppsScreenTest, ANewGpuContextClosesItWithItsGate) {
    launch("android");
    openMoreApps();
    player->tap(kLogo);
    focusGate();
    player->loseContext();
    EXPECT_THAT(log.traces, Contains("MoreApps.ContextHandled()"));
    expectTheMenu();
}

}  // namespace
}  // namespace qb
