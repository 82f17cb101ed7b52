/*
 * Turns SDL events into calls on the runtime, the application and the keyboard. pump drains the
 * queue; presses and releases are passed on as they're read, while moves wait in latestMoves_, one
 * per finger, until a press, a release or the end of the queue sends them. Positions are kept in
 * window units and converted to stage pixels only on the way out, with the window's size at that
 * moment.
 */
#include "platform/host/WindowInput.h"

#include <algorithm>

#include <SDL.h>

#include "platform/host/Application.h"
#include "platform/text/Keyboard.h"

namespace qb {
namespace {

// Touches are numbered from 1 up, so 0 can't collide with one.
constexpr int kMouse = 0;

Point at(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

// The result is in the units of the argument, so drawing passes pixels and input passes mouse
// units. The smaller of the two scales wins: a 480 by 320 stage in a 1000 by 600 window is scaled
// by 1.875 to 900 by 600, with bars 50 wide at the left and right.
Rect screenAreaIn(const IntRect& window) {
    const Point screen{nativeStage().stageWidth, nativeStage().stageHeight};
    const Point size = screen * std::min(window.width / screen.x, window.height / screen.y);
    return {(window.width - size.x) / 2, (window.height - size.y) / 2, size.x, size.y};
}

bool WindowInput::pump() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    flushMoves();
    // Reading the flag clears it, so a lost picture is reported once.
    return std::exchange(needsRedraw_, false);
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        // SDL by default turns SIGINT and SIGTERM into this event too.
        case SDL_QUIT: application().exit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: runtime_.setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: runtime_.setActive(true); break;
        case SDL_RENDER_DEVICE_RESET: runtime_.loseContext(); break;
        case SDL_KEYDOWN: handleKey(event); break;
        case SDL_TEXTINPUT: keyboard().type(event.text.text); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                press(kMouse, at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Only a drag with the left button held counts as a finger's move; hovering is
            // dropped.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                latestMoves_[kMouse] = at(event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(kMouse);
            break;
        default: break;
    }
}

void WindowInput::handleWindow(std::uint8_t change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: runtime_.setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.setActive(true); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: needsRedraw_ = true; break;
        default: break;
    }
}

void WindowInput::handleKey(const SDL_Event& event) {
    switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: application().dispatch(Application::BACK_KEY); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: keyboard().enter(); break;
        case SDLK_BACKSPACE: keyboard().backspace(); break;
        default: break;
    }
}

void WindowInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad

    const FingerKey key{finger.touchId, finger.fingerId};
    const IntRect size = window_.size();
    // SDL gives touch positions as fractions of the window: 0.5 across a window 800 wide becomes
    // 400.
    const Point inWindow{1.0 * finger.x * size.width, 1.0 * finger.y * size.height};
    // Each touch gets a fresh id, even if SDL uses its own finger id again later.
    if (event.type == SDL_FINGERDOWN) return press(fingerIds_[key] = ++lastFingerId_, inWindow);

    const auto known = fingerIds_.find(key);
    if (known == fingerIds_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        latestMoves_[known->second] = inWindow;
    } else {
        release(known->second);
        fingerIds_.erase(known);
    }
}

void WindowInput::press(int id, Point inWindow) {
    // Moves that came before this press must reach the runtime before it.
    flushMoves();
    // The bars beside the screen are not part of it, though the stage reaches under them.
    if (!screenAreaIn(window_.size()).contains(inWindow)) return;
    runtime_.setActive(true);  // without a window manager, a press brings no focus event
    runtime_.fingerDown(id, toScreen(inWindow));
}

void WindowInput::release(int id) {
    // The finger has to arrive at its last position before it lifts, or the move would follow the
    // release.
    flushMoves();
    runtime_.fingerUp(id);
}

void WindowInput::flushMoves() {
    for (const auto& [id, inWindow] : latestMoves_) runtime_.fingerMove(id, toScreen(inWindow));
    latestMoves_.clear();
}

// With the area at x 50 and 900 wide, and a stage 480 wide, x 500 becomes 240. A drag to x 1000
// would give about 507 and is held at 479, the last pixel.
Point WindowInput::toScreen(Point inWindow) const {
    // A mouse can be dragged out of the window; a finger cannot leave the screen.
    const Rect area = screenAreaIn(window_.size());
    const auto across = [](double offset, double length, double pixels) {
        return std::clamp(offset / length * pixels, 0.0, pixels - 1);
    };
    return {across(inWindow.x - area.x, area.width, nativeStage().stageWidth),
            across(inWindow.y - area.y, area.height, nativeStage().stageHeight)};
}

}  // namespace qb
