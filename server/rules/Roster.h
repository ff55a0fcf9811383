#pragma once

#include "server/rules/Player.h"
#include "server/rules/Team.h"

namespace server {

/// The set bonus that a line-up has chosen; script/deck.lua says what it is worth. No grade is no deck.
struct Deck {
    int year = 0;
    std::string teamCode;
    std::string grade;
    FIELDS(year, teamCode, grade)
};

struct Starter {
    Position pos = Position::DH;
    int playerId = 0;
    FIELDS(pos, playerId)
};

/// Who plays where. A roster has one; a mode with a line-up of its own keeps another over the same players.
struct Lineup {
    static constexpr std::size_t kBatters = 9, kStarters = 5, kRelievers = 4, kClosers = 1;

    /// In batting order.
    std::vector<Starter> startings;
    std::vector<int> spIds, rpIds, cpIds;
    /// The index in spIds of who starts the next game.
    int nextSpNo = 0;
    Deck deck;
    FIELDS(startings, spIds, rpIds, cpIds, nextSpNo, deck)

    /// The first team: batters in order, then starters, relievers and closer.
    std::vector<int> playerIds() const;
    bool includes(int playerId) const;
};

/// A team's players, under the team's id.
struct Roster {
    static constexpr auto kKind = "roster";
    int id = 0;
    /// Adding and removing moves the players in memory: keep ids across those, not references.
    std::vector<Player> players;
    Lineup lineup;
    /// Places bought on top of the usual limit.
    int extraPlaces = 0;
    FIELDS(id, players, lineup, extraPlaces)

    Player* find(int playerId);
    /// Refuses the request with NOT_EXIST_TEAM_PLAYER when he is not here.
    Player& player(int playerId);
};

Roster& rosterOf(World& world, const Team& team);

int rosterLimit(World& world, const Team& team);
bool hasRosterRoom(World& world, const Team& team);
/// Before a purchase: refuses the request with EXCEED_ROSTER_LIMIT when the roster is full.
void requireRosterRoom(World& world, const Team& team);
/// Before a game. Rewards may overfill a roster; this then refuses with CANNOT_PLAY_BY_ROSTER_LIMIT.
void requireRosterWithinLimit(World& world, const Team& team);

/// Gives the team a card: a new player, an upgrade of the one it has, or AP when he can be upgraded no further.
/// Returns the record that the client shows of it (its PlayerGet).
Json acquireCard(World& world, Team& team, const Card& card);

/// Refuses the request with INVALID_ROSTER when he is in the roster's line-up.
void removePlayer(World& world, Team& team, int playerId);

}  // namespace server
