// Prepared states of clan matches.

#include "server/clan/Clans.h"
#include "server/clan/Match.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "given clanMatch version N": clan screens and new matches use that layout generation.
// "given clanMatch teams N": each clan lines up at most N teams.
void prepare(Session& session, Args& args) {
    const std::string what = args.word();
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
