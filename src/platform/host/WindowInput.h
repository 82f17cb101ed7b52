#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/host/Runtime.h"
#include "platform/host/Window.h"

union SDL_Event;

namespace qb {

/// The largest rectangle of the device's shape that fits in the middle of `window`.
Rect screenAreaIn(const IntRect& window);

/// Passes the window's events on to the runtime: fingers, the mouse as one more finger, keys,
/// text and the lifecycle.
class WindowInput {
public:
    WindowInput(Window& window, Runtime& runtime) : window_(window), runtime_(runtime) {}

    /// Handles all that is waiting. True when the window has lost its picture.
    bool pump();

private:
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    void handle(const SDL_Event& event);
    void handleWindow(std::uint8_t change);
    void handleKey(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void press(int id, Point inWindow);
    void release(int id);
    void flushMoves();
    Point toScreen(Point inWindow) const;

    Window& window_;
    Runtime& runtime_;
    std::map<FingerKey, int> fingerIds_;
    int lastFingerId_ = 0;

    // A mouse may report a thousand moves a second; the app sees one a frame.
    std::map<int, Point> latestMoves_;
    bool needsRedraw_ = false;
};

}  // namespace qb
