/*
 * Sends each line to the innermost living capture, or else to standard error, with one mutex
 * around the choice and the output.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>

namespace qb {
namespace {

std::mutex logMutex;
LogCapture* capture = nullptr;
bool traceShown = false;

// The caller holds `logMutex`. The length is passed along because a view need not end in a null.
void print(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

void logError(std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (capture) {
        capture->errors.emplace_back(line);
    } else {
        print(line);
    }
}

void trace(std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (capture) {
        capture->traces.emplace_back(line);
    } else if (traceShown) {
        print(line);
    }
}

void showTrace(bool shown) {
    const std::lock_guard lock(logMutex);
    traceShown = shown;
}

LogCapture::LogCapture() : outer_(capture) {
    const std::lock_guard lock(logMutex);
    capture = this;
}

// Captures nest like a stack, so they must end in reverse order.
LogCapture::~LogCapture() {
    const std::lock_guard lock(logMutex);
    capture = outer_;
}

}  // namespace qb
