// Prepared states of clan matches.

#include "server/clan/Clans.h"
#include "server/clan/Match.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "given clanMatch member": the team is a member of the first of the computer's clans.
// "given clanMatch version N": clan screens and new matches use that layout generation.
// "given clanMatch teams N": each clan lines up at most N teams.
void prepare(Session& session, Args& args) {
    const std::string what = args.word();
    if (what == "member") {
        return withMyTeam(session, [](server::World& world, server::Team& team) {
            server::settleClans(world);
            if (server::clanOf(world, team)) throw Failure("the team is in a clan already");
            server::joinClan(world, *world.all<server::Clan>().front(), team);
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
