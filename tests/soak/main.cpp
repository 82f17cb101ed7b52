// Hours of random play, in every place on every device. Each pair is a process of its own, so that
// one find does not hide the next and can be played again alone.

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <vector>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Toddler.h"

namespace qb {
namespace {

// Real seconds, unlike the virtual ones played. An unhandled alarm kills the process, which soak()
// then counts as a failure.
constexpr unsigned kHungAfterSeconds = 1800;

// Refers to a place and a device that must outlive it. An absorbing place gets eight times the
// playing time of another.
struct Session {
    const Place& place;
    const Device& device;
    std::uint64_t seed;

    std::string name() const { return place.name + "/" + std::string(device.name); }
    int shares() const { return place.absorbing ? 8 : 1; }
};

std::vector<Session> listSessions(std::uint64_t seed) {
    Random random(seed);
    std::vector<Session> sessions;
    // The devices take turns, so that a run which is cut short has still seen them all.
    for (std::size_t round = 0; round < devices().size(); ++round) {
        // turn moves on with each place, even where the pair does not exist. With three devices,
        // round 1 gives the places devices 1, 2, 0, 1 and so on, and over all rounds each pair
        // comes up once.
        for (std::size_t turn = round; const Place& place : places()) {
            const Device& device = devices()[turn++ % devices().size()];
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
    int shares = 0;
    for (const Session& session : sessions) shares += session.shares();
    // Rounded up, since a short run would otherwise come to no time at all: 360 s over 500 shares
    // makes 1 s each.
    const auto secondsAShare = static_cast<int>(std::ceil(hours * 3600 / shares));
    std::map<pid_t, const Session*> running;
    double played = 0;
    int failed = 0;

    // Blocks until a child ends and takes it off running. Only a session that passed adds its
    // hours. The line is flushed, so no buffered output is copied into the next child and printed
    // twice.
    const auto awaitOne = [&] {
        int status = 0;
        const Session& session = *running.extract(wait(&status)).mapped();
        if (status == 0) played += session.shares() * secondsAShare / 3600.0;
        failed += status != 0;
        std::cout << std::fixed << std::setprecision(2) << played << " h  "
                  << (status == 0 ? "ok      " : "FAILED  ") << session.name() << std::endl;
    };
    for (const Session& session : sessions) {
        // Skipped only here, after seeds and shares are settled, so with the same options a
        // session played alone gets the seed and length it has in the full run.
        if (session.name().find(only) == std::string::npos) continue;
        if (running.size() == jobs) awaitOne();
        const pid_t child = fork();
        // The child leaves through main() with its own result and never reaches the rest of the
        // loop.
        if (child == 0) return play(session, session.shares() * secondsAShare);
        if (child < 0) throw std::runtime_error("Cannot start a process");
        running[child] = &session;
    }
    while (!running.empty()) awaitOne();

    std::cout << played << " virtual hours of random play; " << failed << " sessions failed"
              << std::endl;
    // Nothing played is a failure too, such as when only matches no name.
    return failed == 0 && played > 0 ? 0 : kExitFailure;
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
