#pragma once

#include "server/rules/Roster.h"

namespace server {

struct Request;

/// Whether the team may field it: every place filled by one of its own who can play there, nobody twice (not even on
/// two cards), and no more season cards than allowed.
bool isValidLineup(World& world, const Team& team, const Lineup& lineup);

/// `current` with the places of the request's "startings", "spIds", "rpIds" and "cpIds". Refuses the request with
/// INVALID_ROSTER when that is not valid.
Lineup readLineup(World& world, const Team& team, const Request& request, const Lineup& current);

/// The team's best by form and health, in a sensible batting order, with the deck and the turn of `current`. When no
/// valid line-up is found, `current` itself.
Lineup autoLineup(World& world, const Team& team, const Lineup& current = {});

/// `lineup` without the players who have left the team. Each one's place goes to the first player whom the automatic
/// line-up fields there (else anywhere of his kind, else the fittest of the others) and `lineup` does not; a batter's
/// position that nobody free can play goes to one of the line-up who can, and his own to somebody free. When a place
/// stays empty, the automatic line-up takes over. Either way the starters who stay keep their turns in the rotation.
Lineup lineupWithout(World& world, const Team& team, const Lineup& lineup);

/// Before a game: refuses the request with INVALID_STARTING_PITCHER when the starter must rest, and with
/// EXIST_INJURY_PLAYER when somebody in the line-up is hurt, unless the player has chosen to play all the same.
void requireFitLineup(World& world, const Team& me, bool despiteInjuries);

}  // namespace server
