#pragma once

#include <string>
#include <vector>

#include "tests/drive/Session.h"

namespace dugout::drive {

// The ways in which a request can fail or its reply be damaged, by name: "500", "cut", "code", "text", "nokey",
// "type", "empty" and "huge".
const std::vector<std::string>& faultKinds();
// Throws Failure for an unknown kind.
Session::Fault makeFault(const std::string& kind);

}  // namespace dugout::drive
