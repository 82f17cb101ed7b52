#include "drive/WayHome.h"

#include "drive/ColoringRoute.h"
#include "drive/GameRoute.h"
#include "drive/ParentsRoute.h"

namespace qb {
namespace {

using namespace Route;

constexpr int kMostSteps = 60;
constexpr double kSecondsAStep = 0.5;

constexpr Point kStoryHome{230, 690};
constexpr Point kTrailerBack{330, 720};
constexpr const char* kPopUpOk = "Dialog_Button_Normal_s";

/// True if there was nothing over the menu, and its pop-up has opened and closed.
bool stepInMenu(Player& player, const State& now) {
    if (now.shows("captcha")) {
        Parents::closeGate(player);
    } else if (now.shows("ForParents") || now.shows("MoreApps_Header")) {
        player.tap(Parents::kPageClose);
    } else if (now.shows("Help")) {
        player.tap(Parents::kHelpClose);
    } else if (!tapImage(player, kPopUpOk)) {
        // It does not open once a large button has been pressed, and another scene is due.
        player.tap(kOptions);
        return tapImage(player, kPopUpOk) && !player.state().shows(kPopUpOk);
    }
    return false;
}

void stepInBook(Player& player, const State& now) {
    if (now.says("Close help")) return player.tap(Coloring::kHelp);
    if (now.says("No")) return player.tap(now.text("No")->centre);
    if (tapImage(player, "No")) return;
    player.tap(Coloring::kHome);
}

void stepInGames(Player& player, const State& now) {
    if (now.shows("EnterName_BG")) {
        player.tap(Games::kNameField);
        player.type("Ida");
        player.keyEnter();
        tapImage(player, "Big_Next");
        return;
    }
    if (now.shows("paused") && tapImage(player, "Pause")) return;

    // From the front to the back: each of these may cover those after it.
    for (const char* button : {"Play", "Home_BTN", "Back_BTN", "Home_Back_Small", "Back_01"}) {
        if (tapImage(player, button)) return;
    }
}

bool step(Player& player) {
    if (!player.scene() || !player.scene()->touchable) return false;
    const State now = player.state();
    if (now.scene == "Menu") return stepInMenu(player, now);

    if (now.scene == "PageManager") {
        player.tap(kStoryHome);
    } else if (now.scene == "Video") {
        player.tap(kTrailerBack);
    } else if (now.scene.starts_with("Coloring")) {
        stepInBook(player, now);
    } else {
        stepInGames(player, now);
    }
    return false;
}

}  // namespace

bool returnToMenu(Player& player) {
    for (int steps = 0; steps < kMostSteps; ++steps) {
        if (step(player)) return true;
        player.wait(kSecondsAStep);
    }
    return false;
}

}  // namespace qb
