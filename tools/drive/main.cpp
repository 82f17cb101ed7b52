/*
 * Runs a script from a file or from standard input against one player, line by line. The exit code
 * tells a script that ran through, or ended with the app, from bad usage and from an exception.
 */
#include <exception>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Player.h"
#include "drive/Script.h"
#include "platform/base/Log.h"

namespace qb {
namespace {

int play(const Options& options, std::istream& script) {
    Player player(options);
    std::string line;
    // The exit is tested before the next line is read, so lines after the app has gone are ignored
    // and the result is still 0.
    for (int number = 1; !player.exited() && std::getline(script, line); ++number) {
        if (const Status played = playLine(player, line, std::cout); !played) {
            logError("line " + std::to_string(number) + ": " + played.error());
            return kExitBadUsage;
        }
    }
    return 0;
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) try {
    using namespace qb;

    Options options;
    std::string script;
    const auto addOwn = [&](CLI::App& line) {
        line.add_option("--seed", options.runtime.seed, "The seed of all random choices")
            ->type_name("N");
        line.add_option("SCRIPT", script, "The script to play; - reads standard input")->required();
    };
    if (const auto exitCode =
            parseOptions(argc, argv, "Plays Quillbury without a display, on a virtual clock.",
                         options, addOwn)) {
        return *exitCode;
    }

    if (script == "-") return play(options, std::cin);
    std::ifstream file(script);
    // On some platforms a directory opens as a stream but cannot be read, and would pass for an
    // empty script that succeeds.
    if (file && !std::filesystem::is_directory(script)) return play(options, file);
    logError("Cannot read the script " + script);
    return kExitBadUsage;
} catch (const std::exception& error) {
    qb::logError(error.what());
    return qb::kExitFailure;
}
