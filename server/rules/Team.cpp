/*
 * Finds a team by its id and a league's name by its grade, counted from 1; a grade out of range
 * gets the nearest league's name.
 */
#include "server/rules/Team.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/rules/TeamTuning.h"

namespace server {

Team& teamOf(World& world, int id) {
    return world.get<Team>(id, "NOT_EXIST_TEAM");
}

const std::string& gradeName(World& world, int grade) {
    return world.tuning<TeamTuning>().grades[std::clamp(grade, 1, topGrade(world)) - 1];
}

int topGrade(World& world) {
    return static_cast<int>(world.tuning<TeamTuning>().grades.size());
}

}  // namespace server
