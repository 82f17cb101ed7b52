#pragma once

#include <string>
#include <string_view>

#include "app/AppTest.h"
#include "app/games/GameScene.h"
#include "platform/base/FrameClock.h"

namespace qb {

/// Plays the way into and out of any game, by touch.
class GameTest : public AppTest {
protected:
    using Phase = GameScene::Phase;

    void enterLobby(std::string_view device = "desktop") {
        launch(device);
        tapImage("Games");
        ASSERT_TRUE(Route::awaitScene(*player, "GameLobby"));
    }

    /// From the lobby to the comic. `door` is the picture of the game's button.
    void openGame(std::string_view door) {
        tapImage(door);
        ASSERT_TRUE(player->waitUntil([&] {
            return dynamic_cast<GameScene*>(player->scene()) && player->scene()->touchable;
        }));
    }

    void enterGame(std::string_view door, std::string_view device = "desktop") {
        enterLobby(device);
        openGame(door);
    }

    GameScene& game() const { return dynamic_cast<GameScene&>(*player->scene()); }

    /// The start's timeline is one frame old when this returns, as it is after `retry`.
    void pressPlay() { tapImage("Play"); }

    /// Gives the seconds that it took.
    double awaitPhase(Phase phase, double seconds = 20) {
        const auto start = FrameClock::current().frames();
        EXPECT_TRUE(player->waitUntil([&] { return game().phase() == phase; }, seconds))
            << "phase " << static_cast<int>(phase) << " never came";
        return static_cast<double>(FrameClock::current().frames() - start) / kFrameRate;
    }

    /// Waits for the score screen, and for its buttons to come to rest.
    void awaitResult(double seconds = 20) {
        awaitPhase(Phase::ScoreScreen, seconds);
        player->wait(1.2);
    }

    /// From a result that is among the best to the table, replacing any name already there.
    void enterName(std::string_view name) {
        tapImage("Next_BTN");
        player->tap({683, 450});
        for (int i = 0; i < 12; ++i) player->keyBackspace();
        player->type(name);
        player->keyEnter();
        tapImage("Big_Next");
    }

    void retry() { tapImage("Retry_BTN"); }

    /// Leaves by whichever button is on show: the result's, the table's or the game's own.
    void goHome() {
        const State now = state();
        for (const char* button : {"Home_BTN", "Back_BTN", "Home_Back_Small", "Back_01"}) {
            if (!now.shows(button)) continue;
            tapImage(button);
            break;
        }
        ASSERT_TRUE(Route::awaitScene(*player, "GameLobby"));
    }
};

}  // namespace qb
