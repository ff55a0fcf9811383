#pragma once

#include <string>
#include <string_view>

namespace server {

class World;
struct Team;

/// A new token for the team. Its few latest tokens stay good, so a reply that is lost locks nobody out.
std::string issueToken(World& world, const Team& team);
void revokeTokens(World& world, const Team& team);

/// Refuses the request with INVALID_TOKEN when the token is nobody's.
Team& teamOfToken(World& world, std::string_view token);

}  // namespace server
