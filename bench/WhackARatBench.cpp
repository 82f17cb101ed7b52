#include "GameBench.h"

namespace qb::bench {
namespace {

BENCHMARK_CAPTURE(GameLoads, WhackARat, Route::kWhackARat)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// The end is the busiest: nine open cans with their rats, the sign, its acorns and a finger.
void WhackARatAtItsBusiest(benchmark::State& state) {
    Player player;
    if (!Route::enterGame(player, Route::kWhackARat, "WhackARat"))
        return state.SkipWithError("no game");
    player.tap(Route::kPlay);
    if (!awaitPhase(player, GameScene::Phase::Ending, 90)) return state.SkipWithError("no end");
    player.wait(0.5);
    player.tap({400, 200});
    measureFrames(state, player.host());
}
BENCHMARK(WhackARatAtItsBusiest)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
