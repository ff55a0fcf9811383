#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace dugout {

// Shows the alerts "qor.popup_welcome_<page>" one after another, and calls `done` when the last has been closed.
void showWelcome(std::vector<std::string> pages, CallFunc done = {});

}  // namespace dugout
