#pragma once

#include <string>
#include <string_view>

namespace server {

class World;
struct Request;

/// A field that other people will read, such as a name or a greeting, without the blanks around it. Refuses the request
/// as `Request::publicText` does, with `lengthCode` unless it has from `min` to `max` characters, and with
/// FORBIDDEN_WORD for what words.json lists.
std::string readPublicText(World& world, const Request& request, const std::string& field, int min, int max,
                           std::string_view lengthCode);

}  // namespace server
