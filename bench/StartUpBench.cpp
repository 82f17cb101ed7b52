// These start the real app in a real window, so they need a display: xvfb-run gives one.

#include <chrono>
#include <optional>
#include <thread>

#include "Bench.h"
#include "Process.h"

namespace qb::bench {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFirstPicture = "First picture shown";

std::vector<std::string> app(const TempDir& storage) {
    return {"quillbury", "--verbose", "--storage", storage.path()};
}

/// 0 if none came.
double millisecondsToFirstPicture(const std::vector<std::string>& command) {
    // Declared outside the timed work: its destructor signals the program and waits for its end,
    // which must not count as start-up.
    std::optional<Process> process;
    bool shown = false;
    const double time =
        milliseconds([&] { shown = process.emplace(command).awaitLine(kFirstPicture); });
    return shown ? time : 0;
}

// Starts the two programs in turn within each iteration, so a change in the machine's load tends
// to fall on both medians. The app's starts share one storage folder.
void FirstPicture(benchmark::State& state) {
    const TempDir storage;
    std::vector<double> bare;
    std::vector<double> ours;
    while (state.KeepRunning()) {
        bare.push_back(millisecondsToFirstPicture({"bare-window"}));
        ours.push_back(millisecondsToFirstPicture(app(storage)));
        if (ours.back() == 0) return state.SkipWithError("there is no display");
    }
    state.counters["bare_ms"] = median(bare);
    state.counters["app_ms"] = median(ours);
    state.counters["ratio"] = median(ours) / median(bare);
}
BENCHMARK(FirstPicture)->Iterations(15)->Unit(benchmark::kMillisecond);

// Processor use and memory of the app when nobody touches it. An iteration sleeps one second, so
// iterations stand for seconds: 0.25 s of processor time over 5 of them is 5 percent of one core.
void IdleAtTheMenu(benchmark::State& state) {
    const TempDir storage;
    Process bare({"bare-window"});
    bare.awaitLine(kFirstPicture);
    Process ours(app(storage));
    if (!ours.awaitLine("Showing Menu")) return state.SkipWithError("there is no display");
    // Gives the work that follows the first menu time to die down before the count starts.
    std::this_thread::sleep_for(3s);

    const double before = ours.cpuSeconds();
    while (state.KeepRunning()) std::this_thread::sleep_for(1s);
    state.counters["core_percent"] =
        100 * (ours.cpuSeconds() - before) / static_cast<double>(state.iterations());
    // Both programs must still run here, as their figures come from /proc.
    state.counters["app_MiB"] = residentMiB(std::to_string(ours.id()));
    state.counters["bare_MiB"] = residentMiB(std::to_string(bare.id()));
}
BENCHMARK(IdleAtTheMenu)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
