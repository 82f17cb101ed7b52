/*
 * Repeats the whole tour twenty times in one player and compares what is held at rest after the
 * last tour with what was held after the first. The first reading is the baseline, so what is
 * loaded once and then kept does not count as growth. The verdict is only a label next to the
 * counters; a tour that fails ends the run with its own error instead.
 */
#include "Bench.h"
#include "drive/Places.h"

namespace qb::bench {
namespace {

constexpr int kTours = 20;
// Leeway for resident memory alone: from 100 MiB, 105 is still level, while one extra object or
// texture byte is not.
constexpr double kMostGrowth = 1.05;

struct Footprint {
    int objects;
    std::int64_t textureBytes;
    double residentMiB;
};

Footprint atRest(Player& player) {
    player.wait(2);
    const State now = player.drawnState();
    return {now.objects, now.textureBytes, residentMiB()};
}

/// What the menu holds after the last tour, against what it held after the first.
void TwentyTours(benchmark::State& state, std::string_view device) {
    Player player(onDevice(device));
    std::vector<Footprint> after;
    while (state.KeepRunning()) {
        if (const Status toured = tour(player); !toured) {
            return state.SkipWithError(toured.error().c_str());
        }
        after.push_back(atRest(player));
    }
    // front() and back() need at least one reading, and a failed tour has already returned above.
    const Footprint& first = after.front();
    const Footprint& last = after.back();
    state.counters["objects"] = first.objects;
    state.counters["more_objects"] = last.objects - first.objects;
    state.counters["texture_MiB"] = static_cast<double>(first.textureBytes) / (1 << 20);
    state.counters["more_texture_bytes"] =
        static_cast<double>(last.textureBytes - first.textureBytes);
    state.counters["resident_MiB"] = first.residentMiB;
    state.counters["resident_ratio"] = last.residentMiB / first.residentMiB;

    const bool level = last.objects == first.objects && last.textureBytes == first.textureBytes &&
                       last.residentMiB <= first.residentMiB * kMostGrowth;
    state.SetLabel(level ? "level" : "GROWS");
}
BENCHMARK_CAPTURE(TwentyTours, fast, "desktop")->Iterations(kTours)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(TwentyTours, slow, "ipad1")->Iterations(kTours)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qb::bench
