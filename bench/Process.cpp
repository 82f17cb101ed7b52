/*
 * Starts a program beside the benchmark with its standard error on a pipe, and ends it with the
 * object. The caller can wait in awaitLine for a known line before it measures, then read the
 * child's processor time by its id.
 */
#include "Process.h"

#include <array>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb::bench {

Process::Process(std::vector<std::string> words) {
    words.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(words.front());
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

    std::array<int, 2> ends{};
    // The flag closes both ends in the child when it starts; the copy made as its standard error
    // does not carry the flag and stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure =
        posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end is open here, reading would not reach the end of the file when the child
    // dies.
    close(ends[1]);
    if (failure != 0) throw std::runtime_error("Cannot start " + words.front());
    errors_ = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(id_, SIGTERM);
    // Reaps the child, so no zombie remains.
    waitpid(id_, nullptr, 0);
    std::fclose(errors_);
}

bool Process::awaitLine(std::string_view text) {
    for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), errors_);) {
        if (std::string_view(line.data()).find(text) != std::string_view::npos) return true;
    }
    return false;
}

double Process::cpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(id_, &clock);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace qb::bench
