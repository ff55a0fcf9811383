// What the friend league's table shows, against the server's room of the team.

#include "server/friendleague/FriendLeagues.h"
#include "tests/drive/Command.h"
#include "tests/drive/commands/Shows.h"

namespace dugout::drive {
namespace {

using server::Team;

void friendLeagueRow(Check& check, const Part& part) {
    const auto* member = check.world.find<server::FriendLeagueMember>(check.me.id);
    // League id 0 means no league and is never looked up; that case and a room that cannot be
    // found both end in the note below.
    const auto* room =
        member && member->leagueId ? check.world.find<server::FriendLeagueRoom>(member->leagueId) : nullptr;
    if (!room) return check.note(part, "the team is in no friend league");
    // The standings are worked out from the room's fixtures on each call.
    const std::vector<server::Standing> table = server::standingsOf(room->teamIds, room->fixtures);
    const Team* team = check.teamShown(part, room->teamIds);
    if (!team) return check.note(part, "no team of the league");
    const server::Standing& standing = server::standingOf(table, team->id);
    // The last text is the difference in wins from the table's first team: 9 wins there and 6 here
    // give "3". Draws and losses do not enter it.
    check.expect(part, {std::to_string(standing.rank), team->name, std::to_string(standing.winCnt),
                        std::to_string(standing.drawCnt), std::to_string(standing.loseCnt),
                        std::to_string(table.front().winCnt - standing.winCnt)});
}

const Readings kReadings{
    {"friendLeague_MainSlot", friendLeagueRow},
};

}  // namespace
}  // namespace dugout::drive
