#include <cmath>

#include "Bench.h"
#include "app/scenes/ColoringBook/Gpu/PaintEngine.h"
#include "drive/ColoringRoute.h"
#include "platform/base/FrameClock.h"
#include "platform/storage/Storage.h"

namespace qb::bench {
namespace {

using namespace Route::Coloring;

/// Some 3000 units a second, all over the page.
Point scribble(int frame) {
    return {683 + 480 * std::sin(frame * 0.15), 280 + 220 * std::sin(frame * 0.11)};
}

/// The largest stamps of the grainiest tool.
void takeBigSpray(Player& player) {
    chooseTool(player, kSpray);
    player.drag(kKnob, kKnob + Point{400, 0}, 0.1);
}

/// Sprays the large regions in many colours: grainy paint is the slowest to compress.
void paintAllOver(Player& player) {
    takeBigSpray(player);
    for (int stroke = 0; stroke < 60; ++stroke) {
        player.tap({500.0 + stroke * 37 % 650, 720});
        player.down(1, {20.0 + stroke * 331 % 1050, 120.0 + stroke * 173 % 400});
        for (int move = 0; move < 12; ++move) {
            player.move(1, {move % 2 * 1365.0, move * 64.0 + stroke});
        }
        player.up(1);
        player.wait(1.1);
    }
}

/// Touch-downs all over the page with the most regions.
void ColoringRegionSearch(benchmark::State& state) {
    Player player;
    AssetManager assets;
    assets.enqueue("textures/ColoringBookTextures/Coloring_Pages/Page_5");
    assets.loadQueue(&assets, [] {});
    player.frames(1);

    const auto canvas = make<gpubook::Canvas>();
    const gpubook::DrawingChoices choices;
    gpubook::PaintEngine paint(*canvas, assets, choices);
    paint.Create_Layer_Buttons({assets, 5});
    for (int touch = 0; state.KeepRunning(); ++touch) {
        benchmark::DoNotOptimize(paint.begin(scribble(touch)));
        paint.finish();
    }
}
BENCHMARK(ColoringRegionSearch)->Unit(benchmark::kMicrosecond);

/// One unbroken stroke, measured in the second that the argument gives. The bakes are too rare to
/// show in a median, so `mean_layers` has all of a frame's cost with them.
void ColoringScribble(benchmark::State& state) {
    Player player;
    if (!open(player)) return state.SkipWithError("the book did not open");
    takeBigSpray(player);
    player.down(1, kSky);
    int frame = 0;
    while (frame < (state.range(0) - 1) * kFrameRate) player.move(1, scribble(frame++));

    const auto move = [&] { Runtime::current().fingerMove(1, player.toScreen(scribble(frame++))); };
    measureFrames(state, player.host(), move);
    const double second = milliseconds([&] {
        for (int i = 0; i < kFrameRate; ++i) {
            move();
            player.frames(1);
            player.host().draw();
        }
    });
    state.counters["mean_layers"] = second / kFrameRate / layerMilliseconds();
}
BENCHMARK(ColoringScribble)->Arg(1)->Arg(60)->Iterations(kFrameRate)->Unit(benchmark::kMillisecond);

/// Going to the background with a changed page: both files, synced to the disk.
void ColoringSave(benchmark::State& state) {
    Player player;
    if (!open(player)) return state.SkipWithError("the book did not open");
    paintAllOver(player);
    while (state.KeepRunning()) {
        player.drag(kSky, kSky + Point{20, 0}, 0.05);
        state.SetIterationTime(milliseconds([] { Runtime::current().setActive(false); }) / 1000);
        player.foreground();
    }
    const auto file = storage().read("Page_1.png");
    if (!file) return state.SkipWithError("the page was not saved");
    state.counters["png_kib"] = static_cast<double>(file->size()) / 1024;
}
BENCHMARK(ColoringSave)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the old page's going, after its save, until the painted page has been drawn.
void ColoringPageLoad(benchmark::State& state) {
    Player player;
    if (!open(player)) return state.SkipWithError("the book did not open");
    paintAllOver(player);
    const auto pageShows = [&] { return player.state().shows("CP_1_Layer_Lines_0_0"); };
    while (state.KeepRunning()) {
        press(player, kPages);
        player.tap(kFirstPage);
        player.waitUntil([&] { return !pageShows(); });
        const double load = milliseconds([&] {
            player.waitUntil(pageShows);
            player.frames(1);
            player.host().draw();
        });
        state.SetIterationTime(load / 1000);
        awaitPage(player);
    }
}
BENCHMARK(ColoringPageLoad)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
