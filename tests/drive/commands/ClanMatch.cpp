// Prepared states of clan matches.

#include "server/clan/Clans.h"
#include "server/clan/Match.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "given clanMatch version N": clan screens and new matches use that layout generation.
// "given clanMatch teams N": each clan lines up at most N teams.
// "given clanMatch alone": every other clan is given up, so that a search finds nobody.
void prepare(Session& session, Args& args) {
    const std::string what = args.word();
    if (what == "alone") {
        return withMyTeam(session, [](server::World& world, server::Team& team) {
            const server::Clan* mine = server::clanOf(world, team);
            for (server::Clan* clan : world.all<server::Clan>()) {
                if (clan == mine) continue;
                const std::vector<int> members = clan->memberIds;
                for (const int teamId : members) server::leaveClan(world, *clan, teamId);
            }
        });
    }
    if (what == "teams") {
        const int teams = args.integer();
        return withMyTeam(session, [teams](server::World& world, server::Team&) {
            server::ClanMatchTuning tuning = server::clanMatchTuning(world);
            tuning.teamsPerMatch = teams;
            world.setTuning(tuning);
        });
    }
    if (what != "version") throw Failure("no such state: " + what);
    const int version = args.integer();
    withMyTeam(session, [version](server::World& world, server::Team&) {
        server::ClanTuning tuning = server::clanTuning(world);
        tuning.version = version;
        world.setTuning(tuning);
    });
}

const Command kCommands[] = {
    {"given clanMatch", prepare},
};

}  // namespace
}  // namespace dugout::drive
