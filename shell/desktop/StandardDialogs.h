#pragma once

#include <string>

#include "shell/desktop/Dialog.h"

// The desktop host's fixed windows, still without their buttons.
namespace dugout::StandardDialogs {

Dialog* terms();
Dialog* notice();
Dialog* event();
Dialog* message(const std::string& name, const std::string& title, const std::string& text);

}  // namespace dugout::StandardDialogs
