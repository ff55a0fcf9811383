#pragma once

#include <source_location>
#include <string_view>

namespace dugout {

// Tells of a broken contract with a message box and a diagnostic. The caller goes on as far as it safely can.
void assertionBox(std::string_view path, std::string_view function, int line);
void assertionBox(std::source_location where = std::source_location::current());

}  // namespace dugout
