#pragma once

#include <string>

#include "engine/file/JSONNode.h"

namespace dugout {

// From this many failures in a row, an error popup offers to quit.
inline constexpr int kFailuresBeforeQuit = 3;

// What the player sees of a result code that no screen handled. Missing parameters throw JSONError.
namespace ResultCodes {

// False when the code has no popup of its own.
bool showPopup(const std::string& resultCode, const JSONNode& errorParams);
// The text of the unknown-error popup.
std::string describe(const std::string& resultCode, const JSONNode& errorParams);
// The lines that stand above the message of a login-platform error.
std::string platformErrorHeading(const std::string& type, int code);

}  // namespace ResultCodes
}  // namespace dugout
