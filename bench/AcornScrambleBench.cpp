#include "GameBench.h"

namespace qb::bench {
namespace {

BENCHMARK_CAPTURE(GameLoads, AcornScramble, Route::kAcornScramble)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// From the launch until a finger is on the loaded tail.
bool takeAim(Player& player) {
    if (!Route::enterGame(player, Route::kAcornScramble, "AcornScramble")) return false;
    player.tap(Route::kPlay);
    player.wait(9);
    player.down(0, {310, 510});
    player.move(0, {280, 578});
    return player.state().shows("sphere");
}

Point wobble(int turn) {
    return {280, 560.0 + turn % 40};
}

/// Most is on the screen during the countdown, under the hints.
void AcornScrambleCountingDown(benchmark::State& state) {
    Player player;
    if (!Route::enterGame(player, Route::kAcornScramble, "AcornScramble"))
        return state.SkipWithError("no game");
    player.tap(Route::kPlay);
    player.wait(3);
    measureFrames(state, player.host());
}
BENCHMARK(AcornScrambleCountingDown)->Iterations(100)->Unit(benchmark::kMillisecond);

void AcornScrambleAiming(benchmark::State& state) {
    Player player;
    if (!takeAim(player)) return state.SkipWithError("no aim");
    int turn = 0;
    measureFrames(state, player.host(),
                  [&] { player.host().runtime().fingerMove(0, wobble(++turn)); });
}
BENCHMARK(AcornScrambleAiming)->Iterations(100)->Unit(benchmark::kMillisecond);

/// One move with its 50 preview steps, and the logic of the frame that follows it.
void AcornScrambleAimingMove(benchmark::State& state) {
    Player player;
    if (!takeAim(player)) return state.SkipWithError("no aim");
    int turn = 0;
    while (state.KeepRunning()) player.move(0, wobble(++turn));
}
BENCHMARK(AcornScrambleAimingMove)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
