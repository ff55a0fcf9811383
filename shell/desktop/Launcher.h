#pragma once

#include <string>
#include <vector>

namespace dugout {

// Starts a program found on the path and does not wait for it. No shell sees the arguments.
bool launchDetached(std::vector<std::string> arguments);

}  // namespace dugout
