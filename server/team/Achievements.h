#pragma once

#include <string>
#include <vector>

#include "server/base/Json.h"

namespace server {

class World;
struct Team;

/// Pays for every level of an achievement that the team has reached since the last call, and returns their records for
/// a reply's "completeAchvs". Call it before writing the reply's team. Games do so by themselves.
Json::Array completeAchievements(World& world, Team& team);

/// A series at the level that the team is working on, or at its last once all are done.
struct AchievementStep {
    int level = 0;
    std::string descr;
    int count = 0, goal = 0;
    bool done = false;
};
std::vector<AchievementStep> achievementSteps(World& world, const Team& team);

}  // namespace server
