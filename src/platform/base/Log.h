#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// Reports a fault that the app survives: one line on standard error. Safe on any thread.
void logError(std::string_view line);

/// The debug trace, shown only once it has been switched on.
void trace(std::string_view line);
void showTrace(bool shown);

/// While it lives, collects the errors and the trace instead of letting them be printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> traces;

private:
    LogCapture* outer_;
};

}  // namespace qb
