#pragma once

#include <vector>

#include "server/rules/Card.h"

namespace server {

class World;

/// Invents the careers of every club's players and makes their cards. Saved games hold only card ids, so a change
/// to what this gives changes the players that people own.
std::vector<Card> pressCards(World& world);

}  // namespace server
