#pragma once

#include "server/base/Json.h"

namespace server {

class World;
struct Team;

/// Adds the invitation to review the game to a league reply, once in a team's life.
void inviteToReview(World& world, const Team& team, Json& reply);

}  // namespace server
