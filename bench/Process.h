#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace qb::bench {

/// A program that runs beside the benchmark, and is told to end when this goes.
class Process {
public:
    /// The first word names a program in the benchmark's own folder.
    explicit Process(std::vector<std::string> words);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Waits for a line on its standard error that holds the text; false if it ends without one.
    bool awaitLine(std::string_view text);

    int id() const { return id_; }
    double cpuSeconds() const;

private:
    int id_ = 0;
    std::FILE* errors_ = nullptr;
};

}  // namespace qb::bench
