#include <algorithm>

#include "Bench.h"
#include "drive/ColoringRoute.h"
#include "platform/gpu/Renderer.h"

namespace qb::bench {
namespace {

using namespace Route::Coloring;

/// One move of a stroke with the spray, the largest stamp, at the largest size.
/// `uploaded_share` is what the next drawing uploads, as a share of the stamp's own rectangle.
void SlowColoringStamp(benchmark::State& state) {
    constexpr double kStampBytes = 4 * 210 * 210;
    Player player(onDevice("ipad1"));
    if (!openSlow(player)) return state.SkipWithError("the book did not open");
    chooseTool(player, kSpray);
    player.drag(kKnob, kKnob + Point{400, 0}, 0.1);
    player.down(1, kSky);
    player.host().draw();

    std::int64_t mostUploaded = 0;
    for (int move = 0; state.KeepRunning(); ++move) {
        const Point finger = player.toScreen(kSky - Point{move * 7 % 200 * 1.0, 0});
        state.SetIterationTime(milliseconds([&] { Runtime::current().fingerMove(1, finger); }) /
                               1000);
        const std::int64_t before = renderer().memory().uploadedBytes;
        player.host().draw();
        mostUploaded = std::max(mostUploaded, renderer().memory().uploadedBytes - before);
    }
    state.counters["uploaded_share"] = static_cast<double>(mostUploaded) / kStampBytes;
}
BENCHMARK(SlowColoringStamp)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The frame that fills the first page's sky; `snapshot_ms` is the one before, which keeps the
/// undo.
void SlowColoringFill(benchmark::State& state) {
    Player player(onDevice("ipad1"));
    if (!openSlow(player)) return state.SkipWithError("the book did not open");
    chooseTool(player, kBucket);

    const auto frame = [&] { player.frames(1); };
    double snapshots = 0;
    while (state.KeepRunning()) {
        player.down(1, kSky);
        snapshots += milliseconds(frame);
        state.SetIterationTime(milliseconds(frame) / 1000);
        player.up(1);
    }
    state.counters["snapshot_ms"] = {snapshots, benchmark::Counter::kAvgIterations};
}
BENCHMARK(SlowColoringFill)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

/// On the first page, painted, once every bar has been seen. Zero if the book does not open.
double textureMiB(std::string_view device, bool (*openBook)(Player&)) {
    Player player(onDevice(device));
    if (!openBook(player)) return 0;
    for (const Point tool : {kBucket, kBrush, kCrayon, kChalk, kSpray}) {
        chooseTool(player, tool);
        player.drag(kSky, kSky - Point{100, 0}, 0.2);
        player.wait(1.1);
        player.host().draw();
    }
    for (const Point bar : {kStickers, kPages}) {
        press(player, bar);
        player.host().draw();
    }
    return static_cast<double>(player.drawnState().textureBytes) / (1 << 20);
}

/// The two books on screens of the same size.
void SlowColoringTextures(benchmark::State& state) {
    while (state.KeepRunning()) {
        const double slow = textureMiB("ipad1", openSlow);
        const double capable = textureMiB("ipad", Route::Coloring::open);
        if (slow == 0 || capable == 0) return state.SkipWithError("a book did not open");
        state.counters["slow_mib"] = slow;
        state.counters["capable_mib"] = capable;
    }
}
BENCHMARK(SlowColoringTextures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
