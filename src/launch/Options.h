#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/core/LaunchSettings.h"
#include "platform/host/Runtime.h"

namespace CLI {
class App;
}

namespace qb {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

/// The options that the app and the headless player share. Folders not named are left empty.
struct Options {
    RuntimeOptions runtime;
    LaunchSettings app;
};

/// The asset tree that lies beside the running executable, built or installed.
std::filesystem::path defaultAssetFolder();

/// Fills `options`, and those that `addMore` adds. Gives an exit code if the program is to end
/// here: after `--help` or `--version`, or after one line about what is wrong.
std::optional<int> parseOptions(int argc, char** argv, const std::string& description,
                                Options& options,
                                const std::function<void(CLI::App&)>& addMore = {});

}  // namespace qb
