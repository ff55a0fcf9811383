#pragma once

#include "server/rules/Card.h"
#include "server/rules/Team.h"

namespace server {

/// A person's new team around its core players, with spares, a line-up and the starting funds.
Team& foundTeam(World& world, const std::string& teamCode, const std::vector<const Card*>& corePlayers);

/// A computer-run team whose first team has a mean overall of about `strength` (45 to 105; a new team has 58).
Team& makeComputerTeam(World& world, int strength, int grade = 1);

}  // namespace server
