#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace qb {

/// One analytics session. Each record is a line added to a file in storage, whose oldest lines go
/// when it is full. Nothing leaves the device.
class Analytics {
public:
    static constexpr const char* kFileName = "analytics.log";
    static constexpr std::size_t kLargestFile = 64 << 10;

    struct Options {
        std::string applicationKey;
        std::string appVersion;
        bool logging = false;  ///< also show each record in the debug trace
        bool crashReporting = false;
    };

    /// True wherever there is storage to write to.
    static bool isSupported();

    explicit Analytics(Options options) : options_(std::move(options)) {}

    /// Nothing is recorded before this.
    void startSession();
    void setUserId(const std::string& id);

    void startTimedEvent(const std::string& name);

    /// Records how long the event ran; does nothing when it is not running.
    void stopTimedEvent(const std::string& name);

private:
    void record(const std::string& text);

    Options options_;
    bool started_ = false;
    bool failureLogged_ = false;
    std::map<std::string, std::int64_t> startTimes_;
};

}  // namespace qb
