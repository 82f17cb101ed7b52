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
    } else if (now.shows("ForParents")) {
        // Its close button scrolls away with the top of the page.
        player.drag({683, 100}, {683, 700}, 0.5);
        player.wait(1);
        player.tap(Parents::kPageClose);
    } else if (now.shows("MoreApps_Header")) {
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

/// Deals with whatever keeps touches from the way out; false if nothing does.
bool clearTheWay(Player& player, const State& now) {
    if (now.says("Close help")) {
        player.tap(Coloring::kHelp);
    } else if (now.says("No")) {
        player.tap(now.text("No")->centre);
    } else if (now.shows("EnterName_BG")) {
        player.tap(Games::kNameField);
        player.type("Ida");
        player.keyEnter();
        tapImage(player, "Big_Next");
    } else if (now.shows("paused")) {
        tapImage(player, "Pause");
    } else {
        // The slow book's question, and a game's comic.
        return tapImage(player, "No") || (now.scene != "Video" && tapImage(player, "Play"));
    }
    return true;
}

bool step(Player& player) {
    if (!player.scene() || !player.scene()->touchable) return false;
    const State now = player.state();
    if (now.scene == "Menu") return stepInMenu(player, now);
    if (const auto exit = wayOut(now); !clearTheWay(player, now) && exit) player.tap(*exit);
    return false;
}

}  // namespace

std::optional<Point> wayOut(const State& state) {
    if (state.scene == "PageManager") return kStoryHome;
    if (state.scene == "Video") return kTrailerBack;
    if (state.scene.starts_with("Coloring")) return Coloring::kHome;

    // From the front to the back: each of these may cover those after it.
    for (const char* button : {"Home_BTN", "Back_BTN", "Home_Back_Small", "Back_01"}) {
        if (const auto* picture = state.image(button)) return picture->centre;
    }
    return std::nullopt;
}

bool returnToMenu(Player& player) {
    for (int steps = 0; steps < kMostSteps; ++steps) {
        if (step(player)) return true;
        player.wait(kSecondsAStep);
    }
    return false;
}

}  // namespace qb
