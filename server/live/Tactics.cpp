/*
 * Draws three offers for a squad, each a tactic paired with a player, and later resolves a number
 * to one of them; the caller holds the offers in between, since nothing is kept here.
 */
#include "server/live/Tactics.h"

#include "server/base/World.h"
#include "server/rules/Squad.h"

namespace server {
namespace {

struct TacticKind {
    std::string title, descr;
    Stats bonus, teamBonus;
    FIELDS(title, descr, bonus, teamBonus)
};

struct TacticKinds {
    static constexpr auto kFile = "tactics.json";
    std::vector<TacticKind> batters, pitchers;
    FIELDS(batters, pitchers)
};

KeyTactic give(const TacticKind& kind, int playerId) {
    return {playerId, kind.title, kind.descr, kind.bonus, kind.teamBonus};
}

}  // namespace

std::vector<KeyTactic> offerTactics(World& world, const Squad& squad) {
    // A copy, since the shuffle below must not reorder the shared tuning.
    TacticKinds kinds = world.tuning<TacticKinds>();
    std::vector<Starter> batters = squad.lineup().startings;
    world.random.shuffle(kinds.batters);
    world.random.shuffle(batters);
    // Places 0 and 1 of the shuffled lists give two different batters with two different tactics;
    // at throws if a list has fewer than two.
    return {give(kinds.batters.at(0), batters.at(0).playerId), give(kinds.batters.at(1), batters.at(1).playerId),
            give(world.random.pick(kinds.pitchers), squad.startingPitcher().card.id)};
}

KeyPlayers keyPlayersOf(const std::vector<KeyTactic>& offers) {
    KeyPlayers keyPlayers;
    for (const KeyTactic& offer : offers) keyPlayers.emplace_back(offer.playerId, Tactic{offer.title, offer.descr});
    return keyPlayers;
}

std::optional<KeyTactic> chosenTactic(const std::vector<KeyTactic>& offers, int number) {
    require(number >= 0 && number <= std::ssize(offers), "INVALID_TACTIC");
    if (number == 0) return std::nullopt;
    // With three offers, 3 gives index 2.
    return offers[static_cast<std::size_t>(number - 1)];
}

}  // namespace server
