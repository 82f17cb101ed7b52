#pragma once

#include <map>

#include "bake/plan/Step.h"

namespace bake {

/// The results of steps, one folder for each key. A folder appears whole or not at all, so any
/// number of bakers may share a cache.
class Cache {
public:
    explicit Cache(const fs::path& folder) : folder_(fs::absolute(folder)) {}

    fs::path resultOf(const Step& step) const { return folder_ / step.key; }

    /// Notes that `step`, which must outlive the next `make`, is wanted by the line at `place`.
    void want(const Step& step, const std::string& place) { schedule(step, place); }

    /// Makes what is wanted and missing, and tells how many steps that took.
    size_t make(unsigned threads);

private:
    struct Task {
        const Step* step;
        std::string place;
    };

    size_t schedule(const Step& step, const std::string& place);
    void run(const Step& step) const;

    fs::path folder_;
    std::vector<std::vector<Task>> rounds_;  ///< A task needs only tasks of earlier rounds.
    std::map<std::string, size_t> readyAfter_;
};

}  // namespace bake
