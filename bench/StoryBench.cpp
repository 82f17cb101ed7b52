#include <algorithm>
#include <cmath>
#include <vector>

#include "Bench.h"
#include "app/scenes/Pages/Story.h"
#include "drive/Route.h"
#include "platform/assets/AssetTree.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/base/FrameClock.h"
#include "platform/base/Workers.h"

namespace qb::bench {
namespace {

constexpr Point kForward{1148, 50};
constexpr Point kHome{230, 690};

Ref<Sound> loadNarration() {
    return *Sound::fromMp3("narration", *assetTree().read("Narration/story narration.mp3"));
}

/// Milliseconds from a moment of the recording until the voice is first heard.
double silenceFrom(const Sound& recording, double start) {
    constexpr float kAudible = 0.003F;  // low enough for the breath of an "h"
    std::vector<float> samples(Mixer::kSampleRate);
    SoundChannel channel = recording.play(start);
    Mixer::current().mix(samples);
    channel.stop();
    const auto heard =
        std::ranges::find_if(samples, [](float s) { return std::abs(s) > kAudible; });
    return static_cast<double>(heard - samples.begin()) / 2 * 1000 / Mixer::kSampleRate;
}

/// Cues against the sound itself, for the words whose onset it shows: those after a pause.
void StoryCues(benchmark::State& state) {
    constexpr double kLookBack = 150;
    const Player player;
    Mixer mixer;  // apart from the app's own sounds
    const Story story(*parseXml(*assetTree().read("Narration/page_strings.xml")));
    const Ref<Sound> narration = loadNarration();

    std::vector<double> errors;
    while (state.KeepRunning()) {
        for (int index = 0; index <= Story::kLastPage; ++index) {
            const StoryPage page = story.page(index);
            for (std::size_t i = 0; i < page.words.size(); ++i) {
                const double start = std::max(0.0, page.cues[i] - kLookBack);
                if (i > 0 && !page.words[i - 1].ends_with('.')) continue;
                errors.push_back(std::abs(start + silenceFrom(*narration, start) - page.cues[i]));
            }
        }
    }
    std::ranges::sort(errors);
    state.counters["words"] = static_cast<double>(errors.size());
    state.counters["median_ms"] = errors[errors.size() / 2];
    state.counters["p95_ms"] = errors[errors.size() * 95 / 100];
}
BENCHMARK(StoryCues)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What loading the narration and hearing all of it adds to memory, beside its decoded size.
void StoryNarrationMemory(benchmark::State& state) {
    Player player;
    Route::awaitScene(player, "Menu");
    std::vector<float> samples(4096);
    while (state.KeepRunning()) {
        const double before = residentMiB();
        const Ref<Sound> narration = loadNarration();
        double most = before;
        for (const SoundChannel channel = narration->play(); channel.playing();) {
            Mixer::current().mix(samples);
            most = std::max(most, residentMiB());
        }
        state.counters["added_MiB"] = most - before;
        state.counters["decoded_MiB"] =
            narration->seconds() * Mixer::kSampleRate * sizeof(StereoFrame) / (1 << 20);
    }
}
BENCHMARK(StoryNarrationMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The whole book, with every frame of every turn drawn: the slowest load and frame, and memory.
/// The menu is measured before the story is first opened, after a short first visit (which leaves
/// what a process keeps once it has shown the story at all), and after the whole book.
void StoryPageTurns(benchmark::State& state) {
    Player player;
    const auto settledMenu = [&] {
        Route::awaitScene(player, "Menu");
        player.wait(2);
        player.host().draw();
        return residentMiB();
    };
    state.counters["menu_MiB"] = settledMenu();
    Route::enter(player, Route::kStory, "PageManager");
    player.wait(3);
    player.tap(kHome);
    state.counters["menu_after_a_visit_MiB"] = settledMenu();
    Route::enter(player, Route::kStory, "PageManager");
    player.wait(3);
    player.host().draw();

    Cost load;  // the worst of each
    Cost frame;
    const auto keepWorst = [](Cost& worst, Cost cost) {
        worst = {std::max(worst.wallMs, cost.wallMs), std::max(worst.cpuMs, cost.cpuMs)};
    };
    Runtime& runtime = player.host().runtime();
    while (state.KeepRunning()) {
        const Cost press = costOf([&] { runtime.fingerDown(0, kForward); });
        const Cost loaded = costOf([] { workers().wait(); });
        keepWorst(load, {press.wallMs + loaded.wallMs, press.cpuMs + loaded.cpuMs});
        keepWorst(frame, press);
        runtime.fingerUp(0);
        for (int i = 0; i < 4 * kFrameRate; ++i) {
            keepWorst(frame, costOf([&] {
                          player.frames(1);
                          player.host().draw();
                      }));
        }
    }
    state.counters["worst_load_ms"] = load.wallMs;
    state.counters["worst_load_cpu_ms"] = load.cpuMs;
    state.counters["worst_frame_ms"] = frame.wallMs;
    state.counters["worst_frame_cpu_ms"] = frame.cpuMs;
    state.counters["last_page_MiB"] = residentMiB();
    player.tap(kHome);
    state.counters["menu_again_MiB"] = settledMenu();
}
BENCHMARK(StoryPageTurns)->Iterations(Story::kLastPage)->Unit(benchmark::kMillisecond);

void StoryFrames(benchmark::State& state) {
    Player player;
    Route::enter(player, Route::kStory, "PageManager");
    player.wait(3);
    measureFrames(state, player.host());
}
BENCHMARK(StoryFrames)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb::bench
