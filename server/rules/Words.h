#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/base/World.h"

namespace server {

struct Request;

/// A field that other people will read, such as a name or a greeting, as it is kept and shown: every kind of space as a
/// plain one, runs of them as one and none at the ends. Refuses the request as `Request::publicText` does, with
/// `lengthCode` and the text under the field's name unless that has from `min` to `max` characters, and with
/// FORBIDDEN_WORD for what words.json lists, however it is spelt (see `folded`).
std::string readPublicText(World& world, const Request& request, const std::string& field, int min, int max,
                           std::string_view lengthCode);

/// What a name is compared by: two names that would pass for one another have the same.
std::string nameKey(std::string_view name);

/// The ids of the documents whose "name" key passes for this name, such as the teams or clans that would be taken for
/// the one of this name. Names kept before this comparison are compared as well.
template <class T>
std::vector<int> namesakes(World& world, std::string_view name) {
    const std::string key = nameKey(name);
    std::vector<int> ids;
    for (const auto& [id, held] : world.keyTexts<T>("name")) {
        if (nameKey(held) == key) ids.push_back(id);
    }
    return ids;
}

}  // namespace server
