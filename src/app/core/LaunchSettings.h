#pragma once

#include <string>

namespace qb {

/// What the command line chose for this launch. Read it with `perRun<LaunchSettings>()`.
struct LaunchSettings {
    /// The address of the catalogue folder; empty for the sample that ships with the app.
    std::string catalogueFolder;
    bool tutorialDue = false;
};

}  // namespace qb
