#pragma once

#include <vector>

#include <sys/types.h>

#include "bake/base/Files.h"

namespace bake {

using Command = std::vector<std::string>;

/// An external tool, started without a shell and working in `folder`.
class Process {
public:
    Process(const Command& command, const fs::path& folder);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Sends bytes to its standard input.
    void feed(std::string_view bytes);

    /// Waits for it, and gives all it printed. A failure throws, with the tool's own last words.
    std::string finish();

private:
    int wait();

    std::string name_;
    fs::path log_;
    pid_t id_ = 0;
    int input_ = -1;
};

inline std::string run(const Command& command, const fs::path& folder) {
    return Process(command, folder).finish();
}

}  // namespace bake
