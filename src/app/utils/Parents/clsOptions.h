#pragma once

namespace qb {

/// The small file in storage that records which version of the catalogue was fetched last.
struct clsOptions {
    int moreAppsVersion = 0;
    bool firstRun = false;  ///< `Load` found no file

    void Save() const;

    /// Writes the file anew when there is none, or one of another format.
    void Load();
};

}  // namespace qb
