#pragma once

#include <filesystem>
#include <string>

namespace qb {

/// The headless player at a script, in a process that gets SIGKILL when this goes.
class Victim {
public:
    /// The storage folder must be there already.
    Victim(const std::string& device, const std::filesystem::path& storage,
           const std::filesystem::path& script);
    ~Victim();
    Victim(const Victim&) = delete;
    Victim& operator=(const Victim&) = delete;

    /// Waits until it has begun that many saves; false if it ends first.
    bool awaitSaves(int count);

    /// Waits for the end of the script.
    bool endsWell();

private:
    bool ended(int waitFlags);

    int watch_;
    int id_ = 0;
    int status_ = 0;
};

}  // namespace qb
