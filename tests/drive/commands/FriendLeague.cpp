// The way into friend leagues, and prepared leagues for them.

#include "api/GameApi.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "server/friendleague/FriendLeagues.h"
#include "server/rules/TeamMaker.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "open friendLeague": what the friend screen's button does with the answer to its request.
void openFriendLeague(Session& session, Args&) {
    GameApi::getFriendLeague(ApiCallback(&FriendLeagueController::changeView)).send();
    session.settle();
}

// "given friendLeague played N": the first N games of the team's running league have been played.
void playGames(Session& session, int count) {
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        const auto& member = world.of<server::FriendLeagueMember>(team.id);
        auto* room = member.leagueId ? world.find<server::FriendLeagueRoom>(member.leagueId) : nullptr;
        if (!room || !room->started) throw Failure("the team has no running friend league");
        for (int i = 0; i < count; ++i) {
            const std::vector<int> left = server::gamesLeftOf(*room, team.id);
            if (left.empty()) throw Failure("the team has played all its games");
            server::playFriendLeagueGame(world, *room, left.front(), team, std::nullopt, false);
        }
        server::settleFriendLeague(world, *room);
    });
}

// "given friendLeague unwanted": no computer-run team comes to the waiting room of the team's league.
void keepComputersOut(Session& session) {
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        const auto& member = world.of<server::FriendLeagueMember>(team.id);
        auto* room = member.leagueId ? world.find<server::FriendLeagueRoom>(member.leagueId) : nullptr;
        if (!room || room->started) throw Failure("the team waits in no friend league");
        room->computersJoined = world.tuning<server::FriendLeagueTuning>().computerTeams;
    });
}

// "given friendLeague [free] TITLE [PASSWORD]": a computer-run team has opened a silver league, or with "free" a
// friendly one, that lacks one team.
// "given friendLeague played N", "given friendLeague unwanted": see above.
void prepare(Session& session, Args& args) {
    std::string title = args.word();
    if (title == "played") return playGames(session, args.integer());
    if (title == "unwanted") return keepComputersOut(session);
    const bool free = title == "free";
    if (free) title = args.word();
    const std::string password = args.empty() ? std::string() : args.word();
    withMyTeam(session, [&](server::World& world, server::Team&) {
        const auto& tuning = world.tuning<server::FriendLeagueTuning>();
        server::Team& opener = server::makeComputerTeam(world, tuning.strength);
        server::FriendLeagueRoom& room =
            server::openFriendLeague(world, opener, tuning.kind(free ? "BASIC_FREE" : "BASIC_SILVER"), title, password);
        while (std::ssize(room.teamIds) < tuning.maxTeams - 1)
            room.teamIds.push_back(server::makeComputerTeam(world, tuning.strength).id);
        room.computersJoined = tuning.computerTeams;
    });
}

const Command kCommands[] = {
    {"open friendLeague", openFriendLeague},
    {"given friendLeague", prepare},
};

}  // namespace
}  // namespace dugout::drive
