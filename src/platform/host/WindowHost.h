#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/host/FramePacer.h"
#include "platform/host/Runtime.h"
#include "platform/host/Window.h"
#include "platform/host/WindowInput.h"

namespace qb {

/// Runs the app in a real window, in real time.
class WindowHost {
public:
    WindowHost(const std::string& title, const RuntimeOptions& options);

    /// Returns when the app exits, the window is closed or the process is told to end.
    void run();

private:
    double seconds() const;
    void rest();
    void runDueFrames(bool speakerOpen);
    void show(bool evenIfUnchanged);
    void carryOutRequests();

    Window window_;
    Runtime runtime_;
    WindowInput input_;
    FramePacer pacer_;
    std::chrono::steady_clock::time_point start_;
    std::int64_t lastDrawnFrame_ = 0;
    std::size_t linksOpened_ = 0;
};

}  // namespace qb
