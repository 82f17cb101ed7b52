/*
 * Feeds small XML texts to the catalogue parser, the icon name check and the listing for a device,
 * and compares what they return. No app, server or storage takes part; the log is read only for
 * the reasons why apps were skipped.
 */
#include <climits>

#include <gmock/gmock.h>

#include "app/parents/SampleCatalogue.h"
#include "app/utils/Parents/AppList.h"
#include "platform/base/Log.h"

namespace qb {
namespace {

using testing::ElementsAre;

Catalogue parsed(const std::string& xml) {
    // A text that does not parse fails the test here and yields an empty catalogue, so the
    // caller's own checks still run.
    Result<Catalogue> catalogue = parseCatalogue(asBytes(xml));
    EXPECT_TRUE(catalogue) << catalogue.error();
    return catalogue ? *catalogue : Catalogue();
}

TEST(CatalogueTest, AVersionThatIsNoNumberReadsAsZero) {
    // Space around the number is ignored and a fraction is dropped, but a trailing letter spoils
    // the whole text, and a value too large for an int stops at INT_MAX.
    const std::pair<std::string, int> cases[] = {{"12", 12}, {"\n 7 ", 7},     {"-3", -3},
                                                 {"2.9", 2}, {"", 0},          {"12th", 0},
                                                 {"nan", 0}, {"1e30", INT_MAX}};
    for (const auto& [text, version] : cases) {
        EXPECT_EQ(parsed(catalogueXml(text, "", "")).version, version) << text;
    }
}

TEST(CatalogueTest, OnlyPlainImageNamesThatAreNotTheAppsOwnAreSafe) {
    for (const char* name : {"a.png", "Big Icon@2x.JPG", "a.b.jpeg", "Page_turner.png"}) {
        EXPECT_TRUE(isSafeIconName(name)) << name;
    }
    // The app's own names are refused in either case, as PAGE_12.PNG shows, while Page_turner.png
    // above passes because no number follows the prefix.
    for (const char* name :
         {"", ".png", ".hidden.png", "../x.png", "/x.png", "a/b.png", "a\\b.png", "a%2Fb.png",
          "a\n.png", "icon", "Page_1.png", "PAGE_12.PNG", "Sticker_1.xml", "QuillburySave.save",
          "moreapps_en.xml", "Page_1.png.unreadable-1"}) {
        EXPECT_FALSE(isSafeIconName(name)) << name;
    }
    EXPECT_FALSE(isSafeIconName(std::string(300, 'a') + ".png"));
}

TEST(CatalogueTest, AnEndlessNameIsCut) {
    const std::string app = replaced(appXml("a"), "<Name>", "<Name>" + std::string(100'000, 'x'));
    EXPECT_EQ(parsed(catalogueXml("1", "", app)).apps.at(0).name, std::string(200, 'x'));
}

TEST(CatalogueTest, ATextInSeveralPiecesIsReadWhole) {
    const std::string app = replaced(appXml("a"), "<Name>", "<Name>Nuts <![CDATA[&]]> te<!-- -->");
    EXPECT_EQ(parsed(catalogueXml("1", "", app)).apps.at(0).name, "Nuts & tea");
}

TEST(CatalogueTest, EachDeviceListsWhatItCanHaveAndFeaturesTheFirst) {
    // On Android iosdevice plays no part, so tablet, phone and plain remain. On iOS it chooses, an
    // app without it is skipped, and the id null no longer bars unsold. Tablet has two google ids
    // and the first counts.
    const Catalogue catalogue = parsed(catalogueXml(
        "1", "",
        appXml("self") + replaced(appXml("elsewhere"), "google", "nook") +
            appXml("unsold", "null") +
            replaced(appXml("tablet", "first</Id><Id market='google'>second"), "both", "ipad") +
            replaced(appXml("phone"), "both", "iphone") +
            replaced(appXml("plain"), "iosdevice='both'", "")));
    LogCapture log;
    const auto listOn = [&](const char* os) {
        const DeviceInfo device = DeviceInfo::parse(os);
        log.traces.clear();
        return listApps(catalogue, device, {.appSKU = "self"});
    };
    const auto named = [](const char* name) { return testing::Field(&AppInfo::name, name); };

    // The first app in the list carries its top icon, the mark true and its plain icon at the end;
    // phone, which follows, has just the plain icon.
    EXPECT_THAT(
        listOn("Linux 3.4.0"),
        ElementsAre(AppInfo{"tablet", "tablet-top.png", "tablet", "first", true, "tablet.png"},
                    AppInfo{"phone", "phone.png", "phone", "id"}, named("plain")));
    EXPECT_THAT(log.traces, ElementsAre("'self'... that's this app! Skipping... ",
                                        "'elsewhere' not available for this market, skipping...",
                                        "'unsold' not available for this market, skipping..."));

    EXPECT_THAT(listOn("iPhone OS 7.1 iPad2,1"), ElementsAre(named("unsold"), named("tablet")));
    EXPECT_THAT(listOn("iPhone OS 7.1 iPod5,1"), ElementsAre(named("unsold"), named("phone")));
    EXPECT_EQ(log.traces.back(), "'plain' not available for this iOS device, skipping...");
}

}  // namespace
}  // namespace qb
