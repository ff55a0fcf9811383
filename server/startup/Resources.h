#pragma once

#include <string_view>

namespace server {

class World;

/// Whether the storage has changed since a client was given that version of the resource list.
bool hasNewResources(World& world, std::string_view listVersion);

}  // namespace server
