/*
 * Runs the whole catalogue sync against a server on this machine and checks what ends up in the
 * list, the buttons, the trace log and the storage folder. A test publishes a document, starts the
 * app or calls checkMoreApps, and settles before it looks. Publishing alone changes nothing in the
 * app; the next sync has to fetch it. Storage survives a second launch within a test, so that
 * launch meets the copy which the first one stored.
 */
#include "app/parents/ParentsTest.h"
#include "app/parents/SampleCatalogue.h"
#include "app/utils/Parents/MoreApps.h"
#include "app/utils/Parents/PromoSettings.h"
#include "app/utils/Parents/clsOptions.h"
#include "platform/net/Url.h"
#include "platform/raster/ImageCodec.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDocument = "/moreapps_en.xml";
constexpr const char* kCancelled = "Canceled download due to timeout";
constexpr const char* kFromLocal = "Download failed, loading apps from local";

class CatalogueSyncTest : public ParentsTest {
protected:
    CatalogueSyncTest() {
        options.app.catalogueFolder = server.url();
        for (const std::string name : {"a", "a-top", "b", "b-top", "c", "c-top"}) {
            server.serve("/icons/" + name + ".png", icon);
        }
    }

    void publish(int version, const std::string& apps) {
        server.serve(kDocument, catalogueXml(std::to_string(version), server.url("/icons/"), apps));
    }

    /// Waits until the sync has nothing left to do.
    void settle() {
        ASSERT_TRUE(player->waitUntil([] { return !http().busy(); }));
        player->frames(3);
    }

    void launchAndSync() {
        log.traces.clear();
        launch();
        settle();
    }

    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const AppInfo& app : moreApps().apps()) names.push_back(app.name);
        return names;
    }

    bool buttonsShow() const { return state().shows("Apps") && state().shows("Parents"); }
    std::filesystem::path stored(const std::string& name) const {
        return options.runtime.storage / name;
    }

    LoopbackServer server;
    const std::string icon{asText(encodePng(BitmapData(40, 40, false, 0x2080F0)))};
};

TEST_F(CatalogueSyncTest, OnlyANewerVersionReplacesTheCopy) {
    publish(5, appXml("a") + appXml("b", "null"));
    launchAndSync();
    EXPECT_TRUE(buttonsShow());
    EXPECT_THAT(listed(), ElementsAre("a"));
    EXPECT_EQ(contentOf(stored("b-top.png")), icon) << "also the icons of apps that are left out";
    EXPECT_THAT(contentOf(stored("moreapps_en.xml")), testing::StartsWith("<Any>"));
    EXPECT_EQ(
        contentOf(stored("moreapps_options.xml")),
        "<Options>\t<Version>1</Version>\n\t<moreAppsVersion>5</moreAppsVersion>\n</Options>\n");

    // An equal and an older version are both refused: with 5 stored, neither 5 nor 4 is newer.
    for (const int version : {5, 4}) {
        publish(version, appXml("c"));
        launchAndSync();
        EXPECT_TRUE(buttonsShow());
        EXPECT_THAT(listed(), ElementsAre("a"));
    }
    EXPECT_THAT(server.requests(), testing::Not(Contains("/icons/c.png")));

    publish(6, appXml("c"));
    launchAndSync();
    EXPECT_THAT(listed(), ElementsAre("c"));
    EXPECT_EQ(contentOf(stored("a.png")), icon) << "old icons stay";
}

TEST_F(CatalogueSyncTest, WithoutANetworkOnlyACopyShowsTheButtons) {
    options.app.catalogueFolder = LoopbackServer::deadUrl();
    launchAndSync();
    EXPECT_FALSE(state().shows("Apps") || state().shows("Parents"));
    EXPECT_THAT(std::vector(log.traces.end() - 5, log.traces.end()),
                ElementsAre("Failed to download, cancelling...", kCancelled, kFromLocal,
                            testing::StartsWith("Failed to load file 'moreapps_en.xml'. "),
                            "Local moreapps xml does not exist, not showing"));

    putFile(stored("moreapps_en.xml"), catalogueXml("1", "", appXml("a")));
    launchAndSync();
    EXPECT_TRUE(buttonsShow());

    // With apps in memory, the plain call keeps them after a failed download and does not go back
    // to the stored copy.
    moreApps().checkMoreApps();
    settle();
    EXPECT_EQ(log.traces.back(), "Download failed, showing apps already loaded");
}

TEST_F(CatalogueSyncTest, ASilentServerIsGivenFiveSecondsInTheForeground) {
    putFile(stored("moreapps_en.xml"), catalogueXml("1", "", appXml("a")));
    server.stall(kDocument);
    start();
    ASSERT_TRUE(player->waitUntil([] { return http().busy(); }));
    player->background();
    // Half a second in the background must not count towards the five. If it did, 0.5 + 4.8 = 5.3
    // seconds would have passed at the first check and the buttons would already show. In the
    // foreground it is 4.8 there and 5.1 at the second check.
    player->wait(0.5);
    player->foreground();
    player->wait(4.8);
    EXPECT_FALSE(buttonsShow());

    player->wait(0.3);
    EXPECT_TRUE(buttonsShow());
    EXPECT_FALSE(http().busy());
    EXPECT_THAT(std::vector(log.traces.end() - 2, log.traces.end()),
                ElementsAre(kCancelled, kFromLocal));
}

TEST_F(CatalogueSyncTest, ABadOrHostileDownloadChangesNothingInStorage) {
    publish(1, appXml("a"));
    putFile(stored("Page_1.png"), "a drawing");
    // These names match the icons of b, so a fetch from this folder would find real files; only a
    // refusal can keep them out.
    putFile(folder.path() / "private/b.png", "a secret");
    putFile(folder.path() / "private/b-top.png", "a secret");
    launchAndSync();
    const auto files = namesIn(options.runtime.storage);
    const std::string copy = contentOf(stored("moreapps_en.xml"));

    const std::string icons = server.url("/icons/");
    // Newer than the stored version 1 and complete, so each case below fails for the one thing it
    // changes.
    const std::string good = catalogueXml("2", icons, appXml("b"));
    const std::string privateFolder = fileUrl(folder.path() / "private/");
    // Both are served so that the cases with a forbidden name are refused for the name and not for
    // a missing file; ../x.png under the icon folder resolves to /x.png.
    for (const char* path : {"/icons/Page_1.png", "/x.png"}) server.serve(path, icon);
    server.serve("/icons/huge.png", std::string(3 << 20, 'x'));
    server.serve("/icons/vast.png", std::string(asText(encodePng(BitmapData(1, 1025)))));
    server.cutShort("/icons/short.png", icon);
    server.redirect("/icons/moved.png", privateFolder + "b.png");
    std::string crowd;
    // Sixty-five entries make 130 icon references to just two different files, both of which are
    // served.
    for (int i = 0; i < 65; ++i) crowd += appXml("b");

    const struct {
        const char* what;
        std::string document;
        int status = 200;
    } cases[] = {
        {"an error status", good, 500},
        {"not well formed", replaced(good, "</Any>", "")},
        {"a missing icon", replaced(good, "b-top.png", "gone.png")},
        {"an icon cut short", replaced(good, "b.png", "short.png")},
        {"a huge icon", replaced(good, "b.png", "huge.png")},
        {"a small file that unpacks to a vast icon", replaced(good, "b.png", "vast.png")},
        {"too many icons", catalogueXml("2", icons, crowd)},
        {"a saved page's name", replaced(good, "b-top.png", "Page_1.png")},
        {"a name that climbs", replaced(good, "b.png", "../x.png")},
        {"local icons", replaced(good, icons, privateFolder)},
        {"a redirect to a local file", replaced(good, "b.png", "moved.png")},
    };
    for (const auto& [what, document, status] : cases) {
        SCOPED_TRACE(what);
        server.serve(kDocument, document, status);
        log.traces.clear();
        // With true, a failed download goes on to load the stored copy even though apps are in
        // memory, which is what the trace below shows.
        moreApps().checkMoreApps(true);
        settle();
        EXPECT_THAT(log.traces, Contains(kFromLocal));
        EXPECT_THAT(listed(), ElementsAre("a"));
        EXPECT_EQ(namesIn(options.runtime.storage), files);
        EXPECT_EQ(contentOf(stored("moreapps_en.xml")), copy);
        EXPECT_EQ(contentOf(stored("Page_1.png")), "a drawing");
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.png"));
    }
}

TEST_F(CatalogueSyncTest, ACopyOnlyFollowsAllItsIconsIntoStorage) {
    publish(1, appXml("a"));
    launchAndSync();
    const std::string copy = contentOf(stored("moreapps_en.xml"));
    // Hides the fixture's options from here on; stored() is a member function and still reads the
    // fixture's.
    const std::string options = contentOf(stored("moreapps_options.xml"));

    // Noise packs badly, so this icon needs more room than the catalogue.
    BitmapData noise(64, 64);
    // A fixed seed makes the same noise on each run. It must not be zero, since shifts and
    // exclusive ors would then give zero for ever.
    std::uint32_t seed = 1;
    for (int i = 0; i < 64 * 64; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        noise.fillRect({i % 64, i / 64, 1, 1}, seed);
    }
    ASSERT_GT(encodePng(noise).size(), 4096U);
    server.serve("/icons/b-top.png", std::string(asText(encodePng(noise))));
    publish(2, appXml("b"));
    {
        // The catalogue would fit into 4096 bytes but the icon does not. If the catalogue were
        // stored first, it would stay behind and name an icon that is missing.
        const FullDisk full(4096);
        moreApps().checkMoreApps(true);
        settle();
    }
    EXPECT_EQ(contentOf(stored("moreapps_en.xml")), copy);
    EXPECT_EQ(contentOf(stored("moreapps_options.xml")), options);
    EXPECT_THAT(listed(), ElementsAre("a"));
}

TEST_F(CatalogueSyncTest, ACopyThatDoesNotParseCountsAsNone) {
    // The closing tag is missing, so version 99 must not count; otherwise the published version 0
    // would look older and be refused.
    putFile(stored("moreapps_en.xml"), "<Any><Version>99</Version>");
    publish(0, appXml("a"));
    launchAndSync();
    EXPECT_THAT(listed(), ElementsAre("a"));
}

TEST_F(CatalogueSyncTest, OverlappingSyncsCallOnlyTheLatestCallback) {
    launchAndSync();
    publish(1, appXml("a") + appXml("b"));
    Owner caller;
    std::string calls;
    moreApps().Setup({&caller, [&] { calls += "old"; }}, "en");
    moreApps().Setup({&caller, [&] { calls += "new"; }}, "en");
    settle();
    // Both syncs run to their end, and each calls the callback that is set by then, hence new
    // twice and old not at all.
    EXPECT_EQ(calls, "newnew");
    EXPECT_THAT(listed(), ElementsAre("a", "b"));
}

TEST_F(CatalogueSyncTest, TheMarketNoneAsksForNothing) {
    publish(1, appXml("a"));
    start();
    promoSettings().catalogueMarket = "none";
    ASSERT_TRUE(Route::awaitScene(*player, "Menu"));
    settle();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(buttonsShow());
}

TEST_F(CatalogueSyncTest, AnEmptyListShowsNoButtonsAndOpensNoPage) {
    publish(1, appXml("a", "null"));
    launchAndSync();
    EXPECT_TRUE(moreApps().moreAppsLoaded());
    EXPECT_FALSE(buttonsShow());

    publish(2, appXml("a"));
    launchAndSync();
    player->tap(Route::kParents);
    // The list empties while the gate stands open, so a correct answer has no page to lead to and
    // ends at the menu.
    publish(3, "");
    moreApps().checkMoreApps();
    settle();
    passGate();
    expectTheMenu();

    for (const Point button : {Route::kApps, Route::kParents}) {
        player->tap(button);
        expectTheMenu();
    }
}

TEST_F(CatalogueSyncTest, AppsThatShareASkuKeepTheirIconsAndAnIdCannotBendItsLink) {
    // Both entries now have the SKU a. Looking it up gives the later one, b, while the page still
    // shows both with their own icons.
    publish(1, appXml("a") + replaced(appXml("b", "x&amp;y=$(z) 1"), "<SKU>b", "<SKU>a"));
    launchAndSync();
    EXPECT_EQ(moreApps().getApp("a")->name, "b");
    EXPECT_EQ(moreApps().getApp("b"), nullptr);

    openMoreApps();
    EXPECT_TRUE(state().shows("a-top"));
    tapImage("b");
    player->frames(1);
    passGate();
    // The id reads x&y=$(z) 1 once parsed. Escaping its signs, such as %26 for the ampersand and
    // %20 for the space, keeps it one parameter.
    EXPECT_EQ(lastLink(), "market://details?id=x%26y%3D%24%28z%29%201");
}

TEST_F(CatalogueSyncTest, TheOptionsFileIsReadBackOrWrittenAnew) {
    start();
    clsOptions first;
    first.Load();
    EXPECT_TRUE(first.firstRun);

    const std::string written = contentOf(stored("moreapps_options.xml"));
    // Sets the options version to 2 and the catalogue version to 7. Loading writes the first back
    // to 1 and keeps the 7, as the last line expects.
    putFile(stored("moreapps_options.xml"),
            replaced(replaced(written, ">1<", ">2<"), ">0<", ">7<"));
    clsOptions later;
    later.Load();
    EXPECT_FALSE(later.firstRun);
    EXPECT_EQ(contentOf(stored("moreapps_options.xml")), replaced(written, ">0<", ">7<"));
}

}  // namespace
}  // namespace qb
