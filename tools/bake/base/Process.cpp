/*
 * Starts an external tool with its input on a socket and its output and errors in one log file.
 * Callers feed it bytes and then call finish, which closes the input, waits, and returns the log
 * or throws its end.
 */
#include "bake/base/Process.h"

#include <array>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/base/Error.h"
#include "bake/base/Text.h"

namespace bake {

Process::Process(const Command& command, const fs::path& folder)
    : name_(command.front()), log_(folder / (name_ + ".log")) {
    // Unlike a pipe, a socket can be written to without SIGPIPE when the tool has given up.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data())) {
        throw Error(std::strerror(errno));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Comes after the log is opened, because a relative folder makes the log's path relative to
    // our own directory.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int failure =
        posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // The child has its own copy. While ours stayed open, send would not notice that the tool had
    // gone.
    close(ends[0]);
    input_ = ends[1];
    if (failure) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        close(input_);
        throw Error("cannot start " + name_ + ": " + std::strerror(failure));
    }
}

Process::~Process() {
    if (id_ != 0) wait();
}

void Process::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(input_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // finish itself throws if the tool failed. This message is for a tool that ended well
        // without reading everything.
        if (sent < 0) throw Error(name_ + " stopped reading: " + finish());
        bytes.remove_prefix(sent);
    }
}

int Process::wait() {
    // Must come before the wait: a tool that reads to the end of its input would otherwise never
    // exit.
    close(input_);
    int status = -1;
    // Clearing the id keeps the destructor from waiting a second time.
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

std::string Process::finish() {
    constexpr size_t kLastWords = 600;
    const int status = wait();
    std::string printed = readFile(log_);
    if (status != 0) {
        // Keeps the last 600 bytes at most: a log of 1000 is cut from byte 400, and a shorter one
        // is kept whole.
        throw Error(name_ + " failed: " +
                    trim(printed.substr(printed.size() - std::min(printed.size(), kLastWords))));
    }
    return printed;
}

}  // namespace bake
