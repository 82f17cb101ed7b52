/*
 * Turns session, user and timed-event calls into timestamped lines of a size-limited log in the
 * storage folder. The public methods build a text and hand it to `record`, which drops it until
 * `startSession` has run. Timed events meet in `startTimes_`: starting stores a timer value under
 * the name, and stopping takes it out again.
 */
#include "platform/storage/Analytics.h"

#include <array>
#include <ctime>

#include "platform/base/FrameClock.h"
#include "platform/base/Log.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

namespace qb {
namespace {

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%FT%TZ", gmtime_r(&now, &utc))};
}

Status appendCapped(const std::filesystem::path& path, const std::string& line) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(path, missing);
    if (missing || size + line.size() <= Analytics::kLargestFile) {
        return appendFile(path, asBytes(line));
    }
    // Dropping half at a time keeps rewrites rare.
    const auto old = readFile(path);
    std::string text = (old ? std::string(asText(*old)) : "") + line;
    constexpr std::size_t kKept = Analytics::kLargestFile / 2;
    // Cutting just after a newline leaves whole lines. With 65,600 bytes the search starts at byte
    // 32,832; a newline at 32,900 removes 32,901 bytes and keeps 32,699.
    if (text.size() > kKept) text.erase(0, text.find('\n', text.size() - kKept) + 1);
    return writeFile(path, asBytes(text));
}

}  // namespace

bool Analytics::isSupported() {
    return Service<Storage>::exists();
}

void Analytics::startSession() {
    started_ = true;
    // The digest tells builds apart without putting the key itself into a file.
    record("session app=" + digest(options_.applicationKey) + " version=" + options_.appVersion +
           " crash-reporting=" + (options_.crashReporting ? "on" : "off"));
}

void Analytics::setUserId(const std::string& id) {
    record("user " + id);
}

// The start time is kept even before the session begins, and starting a running name again
// restarts its clock.
void Analytics::startTimedEvent(const std::string& name) {
    startTimes_[name] = getTimer();
    record("start " + name);
}

void Analytics::stopTimedEvent(const std::string& name) {
    if (const auto event = startTimes_.extract(name)) {
        record("stop " + name + " ms=" + std::to_string(getTimer() - event.mapped()));
    }
}

void Analytics::record(const std::string& text) {
    if (!started_) return;
    if (options_.logging) trace("Analytics: " + text);
    const Status status =
        appendCapped(storage().folder() / kFileName, timestamp() + " " + text + "\n");
    // One error line per object is enough; a full disk would otherwise add one for each record.
    if (status || failureLogged_) return;
    failureLogged_ = true;
    logError("Cannot write '" + std::string(kFileName) + "': " + status.error());
}

}  // namespace qb
