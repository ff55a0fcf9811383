#pragma once

#include "server/base/Json.h"

namespace server {

class World;
struct Team;

/// Pays for every level of an achievement that the team has reached since the last call, and returns their records for
/// a reply's "completeAchvs". Call it before writing the reply's team. Games do so by themselves.
Json::Array completeAchievements(World& world, Team& team);

}  // namespace server
