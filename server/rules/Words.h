#pragma once

#include <algorithm>
#include <string>
#include <string_view>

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

/// Whether no document but the one of id `own` has a "name" key that passes for this name: no other team or clan
/// would be taken for the one of this name. Names kept before they were compared so are compared as well.
template <class T>
bool isNameFree(World& world, std::string_view name, int own = 0) {
    const std::string key = nameKey(name);
    const auto held = world.keyTexts<T>("name");
    return std::ranges::none_of(held,
                                [&](const auto& each) { return each.first != own && nameKey(each.second) == key; });
}

}  // namespace server
