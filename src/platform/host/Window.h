#pragma once

#include <string>

#include "platform/geom/Rect.h"

struct SDL_Window;

namespace qb {

/// A window with a current OpenGL ES 3 context. Making one throws `std::runtime_error`, with a
/// line fit to show, when the machine has no display or no OpenGL.
class Window {
public:
    /// As large as asked for, or as fits on the display.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The process's one window that needs no display, for drawing into pixel buffers.
    static Window& offscreen();

    /// In the units of mouse positions, and in pixels.
    IntRect size() const;
    IntRect pixelSize() const;

    void swapBuffers();

    /// Everything that lived in the old context is gone.
    void renewContext();

private:
    struct Offscreen {};
    explicit Window(Offscreen);

    void open(const std::string& title, int width, int height, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace qb
