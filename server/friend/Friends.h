#pragma once

#include <vector>

#include "server/base/Fields.h"
#include "server/base/Key.h"
#include "server/base/Time.h"

namespace server {

class World;
struct Team;

/// One friend as a team's book keeps it. Both friends have a line for the other.
struct FriendLink {
    int teamId = 0;
    Time since = 0;
    /// Wins in friendly matches: this team's over the friend, and the friend's over this team.
    int myScore = 0, friendScore = 0;
    /// "WIN", "LOSE" or "DRAW" from this team's side; empty before the first match.
    std::string lastResult;
    Time lastMatchAt = 0;
    /// The friend won the last match and holds the title over this team until then; 0 when not.
    Time champEndDate = 0;
    FIELDS(teamId, since, myScore, friendScore, lastResult, lastMatchAt, champEndDate)
};

/// A team's friends, under the team's id.
struct FriendBook {
    static constexpr auto kKind = "friendBook";

    int id = 0;
    std::vector<FriendLink> friends;
    /// The invitation rewards collected, by their number of friends.
    std::vector<int> receivedRewards;
    /// Friendly matches played on the day `matchDay`.
    int matchDay = 0, matchesToday = 0;
    /// When a computer-run team may next ask this team to be friends.
    Time nextComputerRequest = 0;
    FIELDS(id, friends, receivedRewards, matchDay, matchesToday, nextComputerRequest)

    FriendLink* find(int teamId);
};

/// A request from one team to another, until it is accepted, denied or cancelled.
struct FriendRequest {
    static constexpr auto kKind = "friendRequest";

    int id = 0;
    int fromId = 0, toId = 0;
    Time sentAt = 0;
    /// When a computer-run team that was asked gives its answer.
    Time answerAt = 0;
    FIELDS(id, fromId, toId, sentAt, answerAt)

    Keys keys() const { return {{"from", fromId}, {"to", toId}}; }
};

/// The ids of the team's friends, oldest friendship first.
std::vector<int> friendIdsOf(World& world, int teamId);
bool areFriends(World& world, int teamId, int otherId);
/// Makes the two friends, which answers whatever either had asked of the other.
void befriend(World& world, int teamId, int otherId);
/// What the computer-run teams have done since the team last looked: answered its requests, and perhaps asked it to
/// be friends.
void settleFriends(World& world, Team& team);

}  // namespace server
