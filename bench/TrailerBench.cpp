/*
 * Checks the trailer's pictures against the clock and measures its frame times. TrailerSync first
 * reads the file to its end and maps a fingerprint of each picture to the time at which it is due.
 * Then it plays the trailer in the app, looks up every seventh frame's screenshot in that map, and
 * keeps the largest distance from the time elapsed.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "Bench.h"
#include "drive/Route.h"
#include "platform/assets/AssetTree.h"
#include "platform/base/FrameClock.h"
#include "platform/video/Track.h"

namespace qb::bench {
namespace {

void startTrailer(Player& player) {
    Route::enter(player, Route::kTrailer, "Video");
    player.waitUntil([&] { return player.state().plays("Video_01_android"); });
}

/// Tells a picture of the trailer's size from all others.
std::uint64_t fingerprint(const Pixel* topLeft, int stride) {
    // Samples every third pixel both ways. The sum is exact, so one sampled pixel that differs by
    // a shade gives another value, and the screen has to show the picture unscaled to match.
    std::uint64_t sum = 0;
    for (int y = 2; y < 574; y += 3) {
        for (int x = 2; x < 1022; x += 3) sum = sum * 31 + (topLeft[y * stride + x] & kWhite);
    }
    return sum;
}

/// Finds each screen among the file's pictures, and compares that one's time with the sound's.
void TrailerSync(benchmark::State& state) {
    Player player(onDevice(state.range(0) ? "ipad" : "desktop"));
    Result<Track> track =
        Track::open(assetTree().root() / "videos/Video_01_android.mp4", Track::Kind::Picture);
    std::map<std::uint64_t, double> middleOf;
    Track::Picture picture;
    do {
        track->copyTo(picture);
        // The half aims at the middle of the picture's time: at 25 a second, position 50 gives
        // 50.5 / 25 = 2.02 seconds. Pictures with equal fingerprints share one entry, which keeps
        // the last one's time.
        middleOf[fingerprint(picture.pixels.data(), picture.stride)] =
            (static_cast<double>(track->position()) + 0.5) / track->rate();
    } while (track->next());

    startTrailer(player);
    // A picture of 1024 by 576 centred on 1366 by 768 has its corner here: (1366 - 1024) / 2 = 171
    // and (768 - 576) / 2 = 96.
    const Point corner = player.toScreen({171, 96});
    const std::int64_t start = getTimer();
    double worst = 0;
    while (state.KeepRunning()) {
        player.frames(7);
        const BitmapData screen = player.screenshot();
        const Pixel* topLeft = screen.row(static_cast<int>(corner.y)) + static_cast<int>(corner.x);
        const auto shown = middleOf.find(fingerprint(topLeft, screen.width()));
        if (shown == middleOf.end()) return state.SkipWithError("not a picture of the trailer");
        worst = std::max(worst,
                         std::abs(shown->second * 1000 - static_cast<double>(getTimer() - start)));
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(TrailerSync)
    ->ArgName("plane")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(350)
    ->Unit(benchmark::kMillisecond);

void TrailerFrames(benchmark::State& state) {
    Player player;
    startTrailer(player);
    measureFrames(state, player.host());
}
BENCHMARK(TrailerFrames)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
