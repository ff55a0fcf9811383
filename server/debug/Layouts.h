#pragma once

#include <map>
#include <string>

#include "server/base/Fields.h"

namespace server {

/// What a designer has added to the layout documents since they were built: definitions by document, served after
/// the built ones.
struct LayoutEdits {
    static constexpr auto kKind = "layoutEdits";
    int id = 0;
    std::map<std::string, std::string> added;
    FIELDS(id, added)
};

}  // namespace server
