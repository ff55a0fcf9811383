#pragma once

#include "server/rules/Roster.h"

// The rules that the client runs too, from the same files in assets/script.
namespace server {

struct DeckBonus {
    int stat = 0;
    /// Who gets it. Empty when the first team does not make the deck.
    std::vector<int> playerIds;
};

DeckBonus deckBonus(World& world, const Deck& deck, const std::vector<const Card*>& firstTeam);

Stats equipmentStats(World& world, const Team& team);

struct TradeOdds {
    int minOverall = 0, maxOverall = 0;
    int specialProb = 0, monsterProb = 0;
};

TradeOdds tradeOdds(World& world, const std::vector<const Card*>& offered, bool useAp, bool useCash);

}  // namespace server
