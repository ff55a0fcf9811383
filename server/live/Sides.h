#pragma once

#include "server/live/Games.h"
#include "server/live/Simulation.h"

namespace server {

/// The entry's players as the simulation takes them.
Side makeSide(World& world, const Entry& entry, GameType type);

}  // namespace server
