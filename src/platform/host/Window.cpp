/*
 * Opens an SDL window with an OpenGL ES 3 context, either visible or hidden for offscreen work.
 * Both constructors start the video system and then call open(), since SDL reads its hints at
 * start-up and its OpenGL attributes when the window is made. renewContext() makes the first
 * context as well as later ones, and each becomes current at once. Failures are thrown as
 * exceptions with SDL's own message.
 */
#include "platform/host/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/base/LibraryChatter.h"
#include "platform/base/Memory.h"

namespace qb {
namespace {

// Adds SDL's latest error, so it has to be called before another SDL call can replace it.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo() {
    keepOneHeap();  // before the driver starts its threads
    // Otherwise SDL would report a touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also reaches the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Through GLX, a missing driver would end the process with an X error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("Cannot open a window");
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    const LibraryChatter chatter;
    startVideo();
    // SDL falls back on its offscreen driver, which would leave the app running unseen.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // An offscreen driver that was asked for, by hint or environment variable, does not end up
        // here.
        throw std::runtime_error("Cannot open an OpenGL window: there is no display");
    }

    // The requested size stands in if the display's bounds cannot be had, which gives a scale of
    // 1.
    SDL_Rect room{0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &room);
    // Shrinks to fit and keeps the proportions, but never enlarges: 2048 by 1536 in a room of 1600
    // by 768 gives 0.5, so 1024 by 768.
    const double scale = std::min({1.0, 1.0 * room.w / width, 1.0 * room.h / height});
    open(title, static_cast<int>(width * scale), static_cast<int>(height * scale),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Ties swapBuffers() to the display's refresh. It needs a current context, so it follows
    // open().
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Offscreen /*tag*/) {
    const LibraryChatter chatter;
    // The override priority wins even over the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves signals such as Ctrl+C to the process, where SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    // The size does not matter, since offscreen drawing goes to a renderbuffer of the renderer's
    // own.
    open("", 1, 1, SDL_WINDOW_HIDDEN);
}

Window& Window::offscreen() {
    // Never closed: loading the driver is slow, and unloading it hides its memory from leak checks.
    static auto* const window = new Window(Offscreen{});
    return *window;
}

void Window::open(const std::string& title, int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // No depth buffer is needed: what is drawn later simply lies on top.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags | SDL_WINDOW_OPENGL);
    if (!window_) fail("OpenGL ES 3 is not available");
    renewContext();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Everything made in the old context is lost, so its owners must let go of it first, as
// Runtime::loseContext() does.
void Window::renewContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 3 is not available");
}

// In the window system's units; on a high-density display pixelSize() can be larger, and that is
// the one to draw with.
IntRect Window::size() const {
    IntRect size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

IntRect Window::pixelSize() const {
    IntRect size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace qb
