/*
 * Declares the application's three lifecycle hooks, which the engine's Application base class
 * calls as overrides.
 */
#pragma once

#include "engine/scene/Application.h"

namespace dugout {

class GameApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace dugout
