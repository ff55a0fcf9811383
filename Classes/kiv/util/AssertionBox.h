#pragma once

#include <string_view>

namespace dugout {

// Tells of a broken contract with a message box and a diagnostic. The caller goes on as far as it safely can.
void assertionBox(std::string_view path, std::string_view function, int line);
// With no arguments, the caller's own place. (The builtins, unlike std::source_location, every compiler of ours knows.)
void assertionBox(const char* path = __builtin_FILE(), int line = __builtin_LINE(),
                  const char* function = __builtin_FUNCTION());

}  // namespace dugout
