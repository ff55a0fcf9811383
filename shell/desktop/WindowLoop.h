#pragma once

#include "engine/base/Geometry.h"
#include "shell/desktop/WheelDrag.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace dugout {

class Application;
class DesktopShell;
class Window;

// Runs an application in a window: the mouse is a finger, Esc the back key, and minimised is the background.
class WindowLoop {
public:
    WindowLoop(Window& window, DesktopShell& shell, Application& application)
        : window_(window), shell_(shell), application_(application) {}

    // Launches the application and returns when it ends or the window is closed. False when the launch failed.
    bool run();
    void handle(const SDL_Event& event);
    void frame();

private:
    void onKey(const SDL_KeyboardEvent& key);
    void setBackground(bool background);
    void syncTextInput();
    Vec2 toWorld(int x, int y) const;

    Window& window_;
    DesktopShell& shell_;
    Application& application_;
    WheelDrag wheel_;
    bool pressed_ = false;
    bool background_ = false;
};

}  // namespace dugout
