/*
 * Times work and turns the times into figures that depend less on the machine. Drawing is given in
 * layers: layerMilliseconds measures what one full-screen blend costs on this renderer, and
 * measureFrames divides its drawing time by that. Each frame is made first and drawn second, under
 * separate timings, since drawing needs the list that compose leaves in the runtime. Medians keep
 * a few slow frames from moving the result.
 */
#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "platform/display/Image.h"
#include "platform/gpu/Renderer.h"

namespace qb::bench {

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // Takes the upper middle of an even count: for 1, 2, 3 and 4 that is index 2, so 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

Options onDevice(std::string_view name) {
    return {.runtime = {.device = *findDevice(name)}};
}

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

Cost costOf(const std::function<void()>& work) {
    const auto processorMs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double start = processorMs();
    const double wall = milliseconds(work);
    return {wall, processorMs() - start};
}

double layerMilliseconds() {
    constexpr int kLayers = 4;
    const auto width = static_cast<int>(nativeStage().stageWidth);
    const auto height = static_cast<int>(nativeStage().stageHeight);
    const auto layer = make<Image>(Texture::fromColor(width, height, 0x80336699));

    DrawList list;
    list.reset(width, height);
    for (int i = 0; i < kLayers; ++i) list.add(*layer, {});
    std::vector<double> times(31);
    for (double& time : times) time = milliseconds([&] { renderer().drawOffscreen(list); });
    // The run at index 15 of the sorted 31, divided by 4, so the fixed cost of a drawing is spread
    // over four layers.
    return median(times) / kLayers;
}

void measureFrames(benchmark::State& state, HeadlessHost& host,
                   const std::function<void()>& input) {
    const double layer = layerMilliseconds();
    Runtime& runtime = host.runtime();
    std::vector<double> own;
    std::vector<double> drawing;
    std::size_t drawCalls = 0;

    while (state.KeepRunning()) {
        own.push_back(milliseconds([&] {
            if (input) input();
            host.runFrames(1);
            runtime.compose();
        }));
        drawing.push_back(milliseconds([&] { renderer().drawOffscreen(runtime.drawList()); }));
        drawCalls = std::max(drawCalls, runtime.drawList().batches().size());
    }
    state.counters["own_ms"] = median(own);
    state.counters["layers"] = median(drawing) / layer;
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

double residentMiB(const std::string& process) {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/" + process + "/statm") >> total >> resident;
    // The file counts pages: 25600 resident pages of 4096 bytes give 100 MiB. If it cannot be
    // opened, the result is 0.
    return resident * getpagesize() / (1 << 20);
}

}  // namespace qb::bench
