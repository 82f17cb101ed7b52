/*
 * Reads the command line into Options and finds the asset tree. Defaults are set before parsing,
 * so an option that is given replaces them, and the asset folder is checked afterwards, whether it
 * was given or not.
 */
#include "launch/Options.h"

#include <vector>

#include <CLI/CLI.hpp>

#include "app/core/BuildSettings.h"
#include "platform/base/Log.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    for (const Device& device : devices()) names.emplace_back(device.name);
    return names;
}

bool isAssetTree(const fs::path& folder) {
    // The error code keeps a folder that can't be examined from throwing; it just counts as no
    // asset tree.
    std::error_code ignored;
    return fs::is_directory(folder / "textures", ignored);
}

}  // namespace

fs::path defaultAssetFolder() {
    std::error_code ignored;
    // The folder two levels above the program is the base, so for /opt/q/bin/app it is /opt/q. If
    // the link can't be read, the path is empty and the results are relative to the working
    // directory.
    const fs::path above = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path installed = above / "share/quillbury/assets";
    return isAssetTree(installed) ? installed : above / "assets";
}

// An empty result means that the program should go on; a number is the code to exit with.
std::optional<int> parseOptions(int argc, char** argv, const std::string& description,
                                Options& options, const std::function<void(CLI::App&)>& addMore) {
    std::string device(devices().front().name);
    bool verbose = false;
    RuntimeOptions& runtime = options.runtime;
    runtime.assets = defaultAssetFolder();

    CLI::App line(description);
    line.set_version_flag("--version", std::string("Quillbury ") + BuildSettings::kVersion);
    line.add_option("--device", device, "The device to stand in for")
        ->type_name("NAME")
        ->check(CLI::IsMember(deviceNames()));
    line.add_option("--storage", runtime.storage, "Where settings, scores and pages are kept")
        ->type_name("DIR");
    line.add_option("--photos", runtime.photos, "The photo library")->type_name("DIR");
    line.add_option("--assets", runtime.assets, "The asset tree")->type_name("DIR");
    line.add_option("--catalogue", options.app.catalogueFolder,
                    "The folder of the more-apps catalogue")
        ->type_name("URL");
    line.add_flag("--tutorial", options.app.tutorialDue,
                  "Start with the coloring tutorial still due");
    line.add_flag("--verbose", verbose, "Show the debug trace");
    // Further options have to be added before parse, which would reject them as unknown.
    if (addMore) addMore(line);

    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Requests such as --help and --version arrive as CLI::Success. It derives from
        // ParseError, so it has to be caught first or it would be logged as bad usage.
        return line.exit(answered);
    } catch (const CLI::ParseError& error) {
        logError(std::string(error.what()) + " (see --help)");
        return kExitBadUsage;
    }

    if (!isAssetTree(runtime.assets)) {
        logError("There is no asset tree at " + runtime.assets.string() + " (see --assets)");
        return kExitBadUsage;
    }
    // Made absolute so that a later change of the working directory does not matter.
    runtime.assets = fs::absolute(runtime.assets);
    // The name is one of the listed devices, as the option's check turns others away and the
    // default is the first of them.
    runtime.device = *findDevice(device);
    showTrace(verbose);
    return std::nullopt;
}

}  // namespace qb
