/*
 * Measures how long a game takes to load. GameLoads starts a fresh player each iteration and
 * reaches the lobby untimed; the timing then runs from the tap until awaitPhase sees the game
 * Ready and one more frame has been run and drawn.
 */
#pragma once

#include "Bench.h"
#include "app/games/GameScene.h"
#include "drive/Route.h"

namespace qb::bench {

inline bool awaitPhase(Player& player, GameScene::Phase phase, double seconds) {
    return player.waitUntil(
        [&] {
            // Null while the scene is not a game, which means waiting on.
            const auto* game = dynamic_cast<GameScene*>(player.scene());
            return game && game->phase() == phase;
        },
        seconds);
}

/// Reports `load_ms`: from the lobby's button until the game is built and its comic drawn.
inline void GameLoads(benchmark::State& state, Point lobbyButton) {
    double total = 0;
    while (state.KeepRunning()) {
        Player player;
        if (!Route::enter(player, Route::kGames, "GameLobby"))
            return state.SkipWithError("no lobby");
        player.drawnState();
        total += milliseconds([&] {
            player.tap(lobbyButton);
            if (!awaitPhase(player, GameScene::Phase::Ready, 5)) state.SkipWithError("no game");
            player.frames(1);
            player.drawnState();
        });
    }
    state.counters["load_ms"] = {total, benchmark::Counter::kAvgIterations};
}

}  // namespace qb::bench
