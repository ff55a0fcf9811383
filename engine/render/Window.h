#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace dugout {

// Says, in one line for the user, why there is no window.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A resizable window whose GL context is current while it lives. Its owner runs the event loop, gives the viewport
// `pixelSize()` and switches the renderer's drawing on.
class Window {
public:
    // An offscreen window needs no display, and keeps the size it was opened with.
    enum class Kind { Shown, Offscreen };

    // Throws WindowError.
    Window(const std::string& title, int width, int height, Kind kind = Kind::Shown);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size pixelSize() const;
    // Mouse events count in the desktop's units, which on a dense display are larger than pixels.
    Vec2 toPixels(Vec2 eventPosition) const;
    // Whether `swap` was set up to wait for the display.
    bool hasVsync() const { return vsync_; }
    void swap();
    SDL_Window* handle() const { return window_; }

private:
    // Sets the window and the context, or leaves the one that failed null.
    void open(const std::string& title, int width, int height);
    [[noreturn]] void fail(const std::string& message);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace dugout
