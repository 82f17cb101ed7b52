/*
 * Sorts wanted steps into rounds, so that the steps of one round can run in parallel, and then
 * runs the rounds in order. schedule fills rounds_ and readyAfter_, and make empties both, so the
 * next batch starts afresh.
 */
#include "bake/plan/Cache.h"

#include <utility>

#include "bake/base/Error.h"
#include "bake/base/Parallel.h"

namespace bake {

/// Gives the number of rounds after which the step's result is there.
size_t Cache::schedule(const Step& step, const std::string& place) {
    if (const auto known = readyAfter_.find(step.key); known != readyAfter_.end())
        return known->second;
    // A finished result needs no round, and its own needs are not looked at.
    if (fs::exists(resultOf(step))) return 0;
    size_t round = 0;
    for (const Step& need : step.needs) round = std::max(round, schedule(need, place));
    // Needs that are ready after 0 and 2 rounds put the step in rounds_[2], and it is ready after
    // 3.
    if (round == rounds_.size()) rounds_.emplace_back();
    rounds_[round].push_back({&step, step.source.empty() ? place : place + ": " + step.source});
    return readyAfter_[step.key] = round + 1;
}

size_t Cache::make(unsigned threads) {
    for (const std::vector<Task>& round : rounds_) {
        parallelFor(round.size(), threads,
                    [&](size_t i) { within(round[i].place, [&] { run(*round[i].step); }); });
    }
    rounds_.clear();
    return std::exchange(readyAfter_, {}).size();
}

void Cache::run(const Step& step) const {
    const fs::path result = resultOf(step);
    if (fs::exists(result)) return;
    Inputs inputs;
    for (const Step& need : step.needs) inputs.push_back(resultOf(need));
    const TempFolder work(folder_);
    fs::create_directory(work / "out");
    // If this throws, nothing has appeared under the key.
    step.make(work / "out", inputs);

    // Losing the race to another baker is fine: it made the same bytes.
    std::error_code error;
    fs::rename(work / "out", result, error);
    if (!fs::exists(result))
        throw Error("cannot write " + result.string() + ": " + error.message());
}

}  // namespace bake
