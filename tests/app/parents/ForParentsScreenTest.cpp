/*
 * Opens the page for parents by touch on several simulated devices and checks where its links
 * lead, how it scrolls and what is left after it closes. The links are given as points of the
 * picture; tapOnPage scrolls until such a point is on the screen and subtracts the scrolled
 * distance before it taps. Each launch begins with no opened links, so state().opened holds just
 * what this visit opened.
 */
#include "app/parents/ParentsTest.h"
#include "app/utils/Parents/Market.h"
#include "app/utils/Parents/PromoSettings.h"

namespace qb {
namespace {

using testing::IsEmpty;

class ForParentsScreenTest : public ParentsTest {
protected:
    /// How far the picture has moved up.
    double scrolled() const { return 600 - state().image("ForParents")->centre.y; }

    /// Scrolls, if need be, until a point of the picture is on the screen, and taps it.
    void tapOnPage(Point point) {
        // Scrolls down only, so a list of points has to run from top to bottom. A link at 918
        // needs a drag, as it lies below 760 at first; four tries at most keep a page that does
        // not move from looping for ever.
        for (int i = 0; i < 4 && point.y - scrolled() > 760; ++i)
            player->drag({690, 750}, {690, 400}, 1);
        player->tap(point - Point{0, scrolled()});
    }
};

TEST_F(ForParentsScreenTest, EveryLinkOpensOnEveryDevice) {
    const std::string site = "https://www.example.org/";
    const std::pair<Point, std::string> links[] = {
        {{690, 55}, site},
        {{680, 270}, site + "mobilenewsletter.php?app=IND_Quillbury&market=google"},
        {{440, 510}, "market://details?id=org.example.rainbow"},
        {{940, 510}, "market://details?id=org.example.quillbury"},
        {{940, 720}, site + "parentsguide/worksheets-and-activities/"},
        {{603, 918}, "https://twitter.example.org/zumbrel"},
        {{712, 918}, "https://facebook.example.org/zumbrel"},
        {{818, 918}, "https://pinterest.example.org/zumbrel"},
        {{920, 918}, "https://linkedin.example.org/company/zumbrel"},
        {{1026, 918}, "https://instagram.example.org/zumbrel"},
        {{918, 1019}, site + "appsprivacy"},
        {{366, 1104}, site}};
    for (const Device& device : devices()) {
        SCOPED_TRACE(device.name);
        launch(device.name);
        openParentsPage();
        EXPECT_TRUE(state().shows("icon_rainbow"));
        std::vector<std::string> expected;
        for (const auto& [point, link] : links) {
            tapOnPage(point);
            expected.push_back(link);
        }
        EXPECT_EQ(state().opened, expected);

        // The picture is 1200 high and the screen 768, so 432 is as far as it goes. The long drag
        // asks for more than that, and the second of waiting lets the page come to rest.
        player->drag({690, 750}, {690, 100}, 1);
        player->wait(1);
        EXPECT_NEAR(scrolled(), 1200 - 768, 0.01) << "it ends at the screen's lower edge";
        while (scrolled() > 0.01) player->drag({690, 200}, {690, 750}, 1);
        player->tap(kPageClose);
        expectTheMenu();
    }
}

TEST_F(ForParentsScreenTest, DragsAndFlicksOverALinkOnlyScroll) {
    for (const char* device : {"android", "ipad"}) {
        SCOPED_TRACE(device);
        launch(device);
        openParentsPage();
        // The first 20 or so of the 100 pixels only tell a drag from a tap; the page follows for
        // the rest.
        player->drag({680, 380}, {680, 280}, 0.5);
        const double dragged = scrolled();
        EXPECT_NEAR(dragged, 80, 5);

        // Two strokes of 60 pixels make 120 at most, so more than 150 proves that the page slides
        // on after the finger has lifted.
        player->drag({680, 280}, {680, 220}, 2 / 60.0);
        player->drag({440, 380}, {440, 320}, 2 / 60.0);  // while the first flick still slides
        player->wait(1);
        EXPECT_GT(scrolled(), dragged + 150);
        EXPECT_THAT(state().opened, IsEmpty());
    }
}

TEST_F(ForParentsScreenTest, HelpAndCreditsLieBehindIt) {
    for (const char* device : {"android", "ipad"}) {
        launch(device);
        openParentsPage();
        player->tap({440, 700});
        EXPECT_TRUE(state().shows("Help"));
        player->tap({665, 90});
        EXPECT_TRUE(state().shows("Credits"));
        player->tap(kPageClose);
        player->tap(kPageClose);
        expectTheMenu();
    }
}

TEST_F(ForParentsScreenTest, ItOutlastsTheBackgroundButNotTheGpuContext) {
    launch("android");
    const int objects = state().objects;
    openParentsPage();
    player->down(1, {690, 55});
    player->background();
    player->foreground();
    EXPECT_TRUE(state().shows("ForParents"));
    EXPECT_FALSE(state().gpuRunning);
    EXPECT_THAT(state().opened, IsEmpty());

    player->background();
    player->loseContext();
    EXPECT_FALSE(state().gpuRunning) << "still in the background";
    player->foreground();
    expectTheMenu();
    EXPECT_LE(state().objects, objects);
}

TEST_F(ForParentsScreenTest, EachMarketHasItsOwnKindOfLink) {
    start();
    // The case nook has to come first: it opens nothing, and lastLink is empty only while no link
    // has been opened. An empty id falls back to a number or to null, depending on the market.
    const struct {
        const char* market;
        const char* id;
        std::string link;
    } cases[] = {{"nook", "x", ""},
                 {"blackberry", "x/y", "https://blackberry.example.org/webstore/content/x%2Fy"},
                 {"amazon", "x", "https://amazon.example.org/gp/mas/dl/android?p=x"},
                 {"itunes", "", "itms-apps://appstore.example.org/apps/id000000001"},
                 {"none", "", "itms-apps://appstore.example.org/apps/null"}};
    for (const auto& [market, id, link] : cases) {
        promoSettings().market = market;
        Market::Open(id);
        EXPECT_EQ(lastLink(), link);
    }
    EXPECT_EQ(log.traces.back(), "Navigating to: '" + lastLink() + "'");
}

}  // namespace
}  // namespace qb
