#pragma once

namespace dugout {

// The game as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    // Called once, when the surface exists and the viewport knows its size.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace dugout
