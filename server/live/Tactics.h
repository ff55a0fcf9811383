#pragma once

#include "server/rules/Stats.h"
#include "server/rules/WireGames.h"

namespace server {

/// A key player and what choosing him is worth for one game. It can be saved while the choice is open.
struct KeyTactic {
    int playerId = 0;
    std::string title, descr;
    /// For him, and for everybody on his side.
    Stats bonus, teamBonus;
    /// Set it when the opponent has seen through the choice: the result names the tactic, but it has no effect.
    bool canceled = false;
    FIELDS(playerId, title, descr, bonus, teamBonus, canceled)
};

/// Three to choose from, each with another of the squad's batters or its starting pitcher.
std::vector<KeyTactic> offerTactics(World& world, const Squad& squad);

/// The offers as `ladderMatchJson` and `tacticInfoJson` take them.
KeyPlayers keyPlayersOf(const std::vector<KeyTactic>& offers);

/// The offer of that number, counted from 1; nothing for 0. Refuses the request with INVALID_TACTIC for any other.
std::optional<KeyTactic> chosenTactic(const std::vector<KeyTactic>& offers, int number);

}  // namespace server
