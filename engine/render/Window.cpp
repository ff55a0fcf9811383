#include "engine/render/Window.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <EGL/egl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/render/Renderer.h"

namespace dugout {
namespace {

// Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

void askForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
}

// GL drivers keep tables in their globals for good. Once they are unloaded, a leak checker takes those for lost.
void keepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Asks that a swap leave the back buffer as it was, and says whether it will. Only where the context is EGL's can this
// be known.
bool keepBackBuffer() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint id = 0;
    EGLint count = 0;
    EGLint types = 0;
    EGLConfig config = nullptr;
    if (eglQuerySurface(display, surface, EGL_CONFIG_ID, &id) == EGL_FALSE) return false;
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, id, EGL_NONE};
    if (eglChooseConfig(display, wanted.data(), &config, 1, &count) == EGL_FALSE || count != 1 ||
        eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &types) == EGL_FALSE) {
        return false;
    }
    // A swap does nothing to a pixel buffer.
    if ((types & EGL_WINDOW_BIT) == 0) return true;
    if ((types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0 ||
        eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_FALSE) {
        return false;
    }
    EGLint behavior = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behavior) == EGL_TRUE &&
           behavior == EGL_BUFFER_PRESERVED;
}

}  // namespace

Window::Window(const std::string& title, int width, int height, Kind kind) {
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // An interrupt would become a quit event, which nobody reads behind an offscreen window.
    if (kind == Kind::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
    if (fellBackToNoDisplay()) fail("no display: neither an X11 nor a Wayland session can be reached");

    // Through EGL, X11 can be asked to keep the back buffer over a swap; where it cannot give an ES context so, GLX
    // may.
    const bool eglChosenHere = SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) == nullptr;
    if (eglChosenHere) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    open(title, width, height);
    if (!context_ && eglChosenHere) {
        // The video driver is started again, so that it forgets the way that failed.
        if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
        open(title, width, height);
    }
    if (!context_) fail(std::string("cannot open an OpenGL ES 2.0 window: ") + SDL_GetError());

    vsync_ = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" && SDL_GL_SetSwapInterval(1) == 0;
    Renderer::get().resetContext();
    Renderer::get().setScreenKept(keepBackBuffer());
}

Window::~Window() {
    Renderer::get().setDrawing(false);
    Renderer::get().resetContext();
    close();
}

void Window::open(const std::string& title, int width, int height) {
    askForContext();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
}

void Window::fail(const std::string& message) {
    close();
    throw WindowError(message);
}

void Window::close() {
    keepLibrariesLoaded();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::toPixels(Vec2 eventPosition) const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width > 0 ? eventPosition * (pixelSize().width / static_cast<float>(width)) : eventPosition;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace dugout
