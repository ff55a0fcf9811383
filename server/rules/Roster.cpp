/*
 * Finds a team's players, measures the roster against its limit, and adds or removes cards. The
 * limit is not checked when a card is acquired: callers that must respect it call
 * requireRosterRoom first. Adding and removing both publish an event once the roster has changed,
 * so listeners see the new state.
 */
#include "server/rules/Roster.h"

#include <algorithm>

#include "server/base/World.h"
#include "server/rules/Events.h"
#include "server/rules/TeamTuning.h"
#include "server/rules/Wallet.h"
#include "server/rules/Wire.h"

namespace server {

// Squad::firstTeam and the deck rules take their order from this one.
std::vector<int> Lineup::playerIds() const {
    std::vector<int> ids;
    for (const Starter& starter : startings) ids.push_back(starter.playerId);
    for (const auto* staff : {&spIds, &rpIds, &cpIds}) ids.insert(ids.end(), staff->begin(), staff->end());
    return ids;
}

bool Lineup::includes(int playerId) const {
    const std::vector<int> ids = playerIds();
    return std::find(ids.begin(), ids.end(), playerId) != ids.end();
}

Player* Roster::find(int playerId) {
    for (Player& player : players) {
        if (player.id == playerId) return &player;
    }
    return nullptr;
}

Player& Roster::player(int playerId) {
    Player* found = find(playerId);
    require(found != nullptr, "NOT_EXIST_TEAM_PLAYER");
    return *found;
}

Roster& rosterOf(World& world, const Team& team) {
    return world.of<Roster>(team.id);
}

int rosterLimit(World& world, const Team& team) {
    return world.tuning<TeamTuning>().rosterLimit + rosterOf(world, team).extraPlaces;
}

bool hasRosterRoom(World& world, const Team& team) {
    // Room means a place for one more. At a limit of 30, a roster of 30 has no room but still
    // passes requireRosterWithinLimit.
    return std::ssize(rosterOf(world, team).players) < rosterLimit(world, team);
}

void requireRosterRoom(World& world, const Team& team) {
    require(hasRosterRoom(world, team), "EXCEED_ROSTER_LIMIT");
}

void requireRosterWithinLimit(World& world, const Team& team) {
    require(std::ssize(rosterOf(world, team).players) <= rosterLimit(world, team), "CANNOT_PLAY_BY_ROSTER_LIMIT");
}

Json acquireCard(World& world, Team& team, const Card& card) {
    Roster& roster = rosterOf(world, team);
    Json playerGet{{"type", "NEW"}, {"player", cardJson(world, card)}, {"refundAp", 0}};
    Player* owned = roster.find(card.id);
    if (!owned) {
        roster.players.emplace_back(newPlayer(world, card)).isNew = true;
    } else if (canUpgrade(world, *owned)) {
        // The two snapshots must stand on either side of the increment, as playerJson finds the
        // player by id and shows him as he is at that moment.
        playerGet.set("type", "UPGRADE").set("oldPlayer", playerJson(world, team, card.id));
        ++owned->upgradeCnt;
        playerGet.set("newPlayer", playerJson(world, team, card.id));
    } else {
        // The roster stays as it is; the card is turned into AP, and the record carries the same
        // amount that the team earns.
        const int refund = refundAp(world, card);
        earn(team, {.ap = refund});
        playerGet.set("type", "REFUND").set("refundAp", refund);
    }
    publish(world, CardAcquired{team, card, playerGet});
    return playerGet;
}

void removePlayer(World& world, Team& team, int playerId) {
    Roster& roster = rosterOf(world, team);
    // Going through player() refuses an id that is not on the roster with NOT_EXIST_TEAM_PLAYER,
    // before the line-up is asked. Only the roster's own line-up counts here.
    require(!roster.lineup.includes(roster.player(playerId).id), "INVALID_ROSTER");
    std::erase_if(roster.players, [&](const Player& player) { return player.id == playerId; });
    publish(world, PlayerRemoved{team, playerId});
}

}  // namespace server
