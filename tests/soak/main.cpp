// Hours of random play, in every place on every device. Each pair is a process of its own, so that
// one find does not hide the next and can be played again alone.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <vector>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Toddler.h"

namespace qb {
namespace {

constexpr unsigned kHungAfterSeconds = 1800;

struct Session {
    const Place& place;
    const Device& device;
    std::uint64_t seed;

    std::string name() const { return place.name + "/" + std::string(device.name); }
};

std::vector<Session> listSessions(std::uint64_t seed) {
    Random random(seed);
    std::vector<Session> sessions;
    for (const Device& device : devices()) {
        for (const Place& place : places()) {
            if (place.existsOn(device)) sessions.emplace_back(place, device, random.below(1 << 30));
        }
    }
    return sessions;
}

int play(const Session& session, int seconds) {
    alarm(kHungAfterSeconds);
    const Status played = Toddler(session.place, session.device, session.seed).play(seconds);
    if (!played) logError(session.name() + ": " + played.error());
    return played ? 0 : kExitFailure;
}

int soak(double hours, std::size_t jobs, std::uint64_t seed, const std::string& only) {
    const std::vector<Session> sessions = listSessions(seed);
    const auto seconds = static_cast<int>(std::ceil(hours * 3600 / std::ssize(sessions)));
    std::map<pid_t, std::string> running;
    int passed = 0;
    int failed = 0;

    const auto awaitOne = [&] {
        int status = 0;
        const std::string name = running.extract(wait(&status)).mapped();
        ++(status == 0 ? passed : failed);
        std::cout << (status == 0 ? "ok     " : "FAILED ") << name << std::endl;
    };
    for (const Session& session : sessions) {
        if (session.name().find(only) == std::string::npos) continue;
        if (running.size() == jobs) awaitOne();
        const pid_t child = fork();
        if (child == 0) return play(session, seconds);
        if (child < 0) throw std::runtime_error("Cannot start a process");
        running[child] = session.name();
    }
    while (!running.empty()) awaitOne();

    std::cout << passed * seconds / 3600.0 << " virtual hours of random play in " << passed
              << " sound sessions; " << failed << " failed" << std::endl;
    return failed == 0 && passed > 0 ? 0 : kExitFailure;
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) try {
    double hours = 10;
    std::size_t jobs = 4;
    std::uint64_t seed = 1;
    std::string only;

    CLI::App line("Plays Quillbury at random, starting in every place on every device.");
    line.option_defaults()->always_capture_default();
    line.add_option("--hours", hours, "Virtual hours of play in all")->check(CLI::Range(0.0, 1e4));
    line.add_option("--jobs", jobs, "Processes at a time")->check(CLI::Range(1, 256));
    line.add_option("--seed", seed, "The seed of all random choices");
    line.add_option("--only", only, "Play only the sessions whose names hold this");
    CLI11_PARSE(line, argc, argv);
    return qb::soak(hours, jobs, seed, only);
} catch (const std::exception& error) {
    qb::logError(error.what());
    return qb::kExitFailure;
}
