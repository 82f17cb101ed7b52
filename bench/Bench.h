#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "drive/Player.h"

namespace qb::bench {

Options onDevice(std::string_view name);

/// How long the work takes, on the wall clock.
double milliseconds(const std::function<void()>& work);

/// What some work takes: on the wall clock, and in processor time on all of the process's threads,
/// which does not grow when other programs keep the machine busy.
struct Cost {
    double wallMs = 0;
    double cpuMs = 0;
};
Cost costOf(const std::function<void()>& work);

/// The unit of drawing cost: what it takes, just now, to blend one more full-screen texture.
double layerMilliseconds();

/// Runs one frame an iteration, each after `input`, and reports the medians of
///   own_ms      the logic and the making of the draw list
///   layers      the drawing, in units of `layerMilliseconds`
/// and the most `draw_calls` of any frame.
void measureFrames(benchmark::State& state, HeadlessHost& host,
                   const std::function<void()>& input = {});

double median(std::vector<double> values);

/// Of the process with that id.
double residentMiB(const std::string& process = "self");

/// Calls of `operator new` on this thread so far.
std::int64_t allocations();

}  // namespace qb::bench
