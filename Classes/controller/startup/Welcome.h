#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace dugout {

// Shows these alerts one after another, and calls `done` when the last has been closed.
void showWelcome(std::vector<std::string> pages, const CallFunc& done = {});

}  // namespace dugout
