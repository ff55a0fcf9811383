/*
 * Shows the place of a failed check in a message box, as in "a.cpp function:run line:12". The
 * overload with default arguments only reorders them and forwards.
 */
#include "kiv/util/AssertionBox.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"

namespace dugout {

void assertionBox(std::string_view path, std::string_view function, int line) {
    std::string text = fmt::format("{} function:{} line:{}", path, function, line);
    Director::sharedDirector()->messageBox("Assert error", text);
}

void assertionBox(const char* path, int line, const char* function) {
    assertionBox(std::string_view(path), std::string_view(function), line);
}

}  // namespace dugout
