#include "GameBench.h"
#include "drive/Juggler.h"

namespace qb::bench {
namespace {

BENCHMARK_CAPTURE(GameLoads, SquirrelBounce, Route::kSquirrelBounce)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// The throws are at their fastest, a bird has dropped its item and a nut bursts from the bag.
void SquirrelBounceAtItsBusiest(benchmark::State& state) {
    Player player;
    if (!Route::enterGame(player, Route::kSquirrelBounce, "SquirrelBounce"))
        return state.SkipWithError("no game");
    player.tap(Route::kPlay);
    const auto isBusy = [&] {
        const State now = player.state();
        return now.shows("SPEEDUP") && now.plays("nut in bag");
    };
    if (!Juggler(player).playUntil(isBusy, 180)) return state.SkipWithError("never busy");
    measureFrames(state, player.host());
}
BENCHMARK(SquirrelBounceAtItsBusiest)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
