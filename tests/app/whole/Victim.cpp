/*
 * Runs the player as a child process and counts its saves from outside, through an inotify watch
 * on the storage folder. The constructor sets the watch before it starts the child, so no save can
 * slip by unseen. ended() is the one place that reaps the child, and the other methods go through
 * it.
 */
#include "app/whole/Victim.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb {

Victim::Victim(const std::string& device, const std::filesystem::path& storage,
               const std::filesystem::path& script)
    : watch_(inotify_init1(IN_CLOEXEC)) {
    if (inotify_add_watch(watch_, storage.c_str(), IN_CREATE) < 0) {
        throw std::runtime_error("Cannot watch " + storage.string());
    }
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillbury-drive");

    // Its own temporary folder would outlast the kill, so that goes beside the script.
    std::vector<std::string> words{"env",   "TMPDIR=" + script.parent_path().string(),
                                   program, "--device",
                                   device,  "--storage",
                                   storage, script};
    // The extra element stays null, which ends the argument list. The pointers lead into words,
    // which must outlive the call.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();
    // env replaces itself with the player, so id_ is the player's own process and the kill reaches
    // it.
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("Cannot start " + program.string());
    }
}

Victim::~Victim() {
    if (id_ != 0) kill(id_, SIGKILL);
    // Waits until the process is gone, so nothing is written after the destructor returns.
    ended(0);
    close(watch_);
}

// Every save begins by making a file.
bool Victim::awaitSaves(int count) {
    while (count > 0) {
        // Asked before the poll, so that saves made just before the child ended are still counted.
        const bool over = ended(WNOHANG);
        if (pollfd ready{watch_, POLLIN}; poll(&ready, 1, 100) <= 0) {
            if (over) return false;
            continue;
        }
        alignas(inotify_event) std::array<char, 4096> events{};
        const ssize_t size = read(watch_, events.data(), events.size());
        // One read can bring several events, each followed by len bytes of name.
        for (ssize_t at = 0; at < size; --count) {
            at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(&events[at])->len;
        }
    }
    return true;
}

bool Victim::endsWell() {
    return ended(0) && status_ == 0;
}

bool Victim::ended(int waitFlags) {
    // Clearing id_ keeps a reaped process from being waited for or killed again, while status_
    // keeps its result.
    if (id_ != 0 && waitpid(id_, &status_, waitFlags) == id_) id_ = 0;
    return id_ == 0;
}

}  // namespace qb
