/*
 * Lists the named places of the app with a way into each, and tours them. Most ways are built from
 * shorter ones, so a failed step ends the whole way with false. listPlaces joins the fixed places
 * with those of each game, and tour visits the ones marked OnTour that exist on the device. It
 * comes back to the menu after each, because the next way in starts there.
 */
#include "drive/Places.h"

#include <vector>

#include "app/core/DeviceInfo.h"
#include "drive/ColoringRoute.h"
#include "drive/GameRoute.h"
#include "drive/ParentsRoute.h"
#include "drive/WayHome.h"
#include "platform/host/Application.h"

namespace qb {
namespace {

using namespace Route;
using enum Place::Devices;
using enum Place::Visit;

constexpr bool kAbsorbing = true;

bool splash(Player& player) {
    return awaitImage(player, "zumbrel_splash");
}

// The last two buttons come with the catalogue.
bool menu(Player& player) {
    return awaitScene(player, "Menu") && awaitImage(player, "Parents");
}

bool popUp(Player& player) {
    return menu(player) && tapImage(player, "Options") && awaitImage(player, "Quillbury_Audio");
}

bool story(Player& player) {
    if (!enter(player, kStory, "PageManager")) return false;
    // The arrow may be on show before it reacts, so seeing its image is not enough.
    player.wait(3);  // until the arrow takes touches
    return tapImage(player, "ArrowIMG");
}

bool trailer(Player& player) {
    if (!enter(player, kTrailer, "Video")) return false;
    player.wait(1.5);  // until the film runs
    return true;
}

// Leaves a short crayon stroke from (1130, 330) to (1090, 360). It always returns true, so that it
// can end a chain of steps.
bool scribble(Player& player) {
    Coloring::chooseTool(player, Coloring::kCrayon);
    player.drag(Coloring::kSky, Coloring::kSky + Point{-40, 30}, 0.1);
    return true;
}

bool book(Player& player) {
    return Coloring::open(player) && scribble(player);
}

bool slowBook(Player& player) {
    return Coloring::openSlow(player) && scribble(player);
}

bool tutorial(Player& player) {
    if (!Coloring::open(player)) return false;
    player.tap(Coloring::kHelp);
    return player.state().says("Close help");
}

bool lobby(Player& player) {
    return enter(player, kGames, "GameLobby");
}

bool scoreTable(Player& player) {
    return lobby(player) && tapImage(player, "Score_Icon") && awaitImage(player, "HighScore_BG");
}

bool gate(Player& player) {
    return menu(player) && tapImage(player, "Parents") && awaitImage(player, "captcha");
}

bool parentsPage(Player& player) {
    // passGate throws if the gate is not up, so the gate has to be awaited first.
    if (!gate(player)) return false;
    Parents::passGate(player);
    return awaitImage(player, "ForParents");
}

bool help(Player& player) {
    if (!parentsPage(player)) return false;
    player.tap(Parents::kHelpSpot);
    return awaitImage(player, "Help");
}

bool moreAppsPage(Player& player) {
    if (!menu(player) || !tapImage(player, "Apps")) return false;
    // The gate may or may not come up here, so it is answered only if it shows.
    if (player.state().shows("captcha")) Parents::passGate(player);
    return awaitImage(player, "MoreApps_Header");
}

// The order here is the order of the tour. Entries that name no visit or devices take the defaults
// of Place.
std::vector<Place> listPlaces() {
    std::vector<Place> all{
        {"Splash", splash, OnceALaunch},
        {"Menu", menu},
        {"PopUp", popUp},
        {"Story", story, OnTour, All, kAbsorbing},
        {"Trailer", trailer},
        {"Book", book, OnTour, Fast, kAbsorbing},
        {"SlowBook", slowBook, OnTour, Slow, kAbsorbing},
        {"Tutorial", tutorial, OnceALaunch, Fast, kAbsorbing},
        {"Lobby", lobby, OnTheWay},
        {"ScoreTable", scoreTable},
        {"Gate", gate, OnTheWay},
        {"ParentsPage", parentsPage},
        {"Help", help},
        {"MoreApps", moreAppsPage},
    };
    using namespace Games;
    // Adds four places for each of the four games, named after the scene and the part, as in
    // "WhackARatComic".
    for (const Game* game : {&kWhack, &kSlingshot, &kBounce, &kMatch}) {
        const auto add = [&](const char* part, auto way, Place::Visit visit) {
            all.push_back({std::string(game->scene) + part,
                           [way, game](Player& player) { return way(player, *game); }, visit, All,
                           kAbsorbing});
        };
        // The comic and the result need no visit of their own: toPlay passes through the one and
        // toNameEntry through the other.
        add("Comic", toComic, OnTheWay);
        add("Play", toPlay, OnTour);
        add("Result", toResult, OnTheWay);
        add("NameEntry", toNameEntry, OnTour);
    }
    return all;
}

}  // namespace

bool Place::existsOn(const Device& device) const {
    // Beyond All, a place exists where its being for slow devices matches the device: a Fast place
    // on a slow device compares false with true and is left out.
    return devices == All || (devices == Slow) == DeviceInfo::parse(device.os).isSlow;
}

std::span<const Place> places() {
    // Built at the first call and never changed, so the span stays valid for later callers.
    static const std::vector<Place> all = listPlaces();
    return all;
}

Status tour(Player& player) {
    for (const Place& place : places()) {
        // Places marked OnceALaunch or OnTheWay are passed over as well as those for other
        // devices.
        if (place.visit != OnTour || !place.existsOn(application().device)) continue;
        if (!place.enter(player)) return Error{"No way into " + place.name};
        // The place is drawn once before it is left, so that the tour covers its drawing too.
        player.host().draw();
        // The tour stops at the first failure, since the next place could not be reached from
        // anywhere but the menu.
        if (!returnToMenu(player)) return Error{"No way home from " + place.name};
    }
    return kOk;
}

}  // namespace qb
