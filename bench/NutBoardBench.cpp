#include "GameBench.h"
#include "drive/NutPlay.h"

namespace qb::bench {
namespace {

BENCHMARK_CAPTURE(GameLoads, GoneNuts, Route::kGoneNuts)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// The end is the busiest: the first kind bursts, in the largest size, on a full board.
void GoneNutsAtItsBusiest(benchmark::State& state) {
    Player player;
    if (!Route::enterGame(player, Route::kGoneNuts, "SceneNutBoard")) {
        return state.SkipWithError("no game");
    }
    player.tap(Route::kPlay);
    awaitPhase(player, GameScene::Phase::Playing, 10);
    for (int move = 0; move < 25; ++move) NutPlay::makeMove(player);
    if (!awaitPhase(player, GameScene::Phase::Ending, 60)) return state.SkipWithError("no end");
    measureFrames(state, player.host());
}
BENCHMARK(GoneNutsAtItsBusiest)->Iterations(34)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
