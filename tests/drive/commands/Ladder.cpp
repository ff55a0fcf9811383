// Prepared states of the ladder: points, and the computer-run teams' challenges.

#include "server/ladder/Ladder.h"

#include "server/rules/Team.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

using server::LadderEntrant;

LadderEntrant& joinedEntrant(server::World& world, const server::Team& team) {
    server::settleLadder(world);
    LadderEntrant* entrant = world.find<LadderEntrant>(team.id);
    if (!entrant || entrant->groupCode.empty()) throw Failure("the team has not joined the ladder");
    return *entrant;
}

// "given ladder point N": the team has N points, which for a season's end decides its rank.
// "given ladder defeats N": as many teams of its group have challenged it and won, the first 5:2, the next 6:2 ...;
// after enough of them in a row the team is shielded.
// "given ladder games N": as many teams of its group have challenged it, in games played through.
void prepareLadder(Session& session, Args& args) {
    const std::string what = args.word();
    const int count = args.integer();
    withMyTeam(session, [&](server::World& world, server::Team& team) {
        LadderEntrant& entrant = joinedEntrant(world, team);
        if (what == "point") {
            entrant.point = count;
            return;
        }
        if (what != "defeats" && what != "games") throw Failure("no ladder state " + what);
        std::vector<LadderEntrant*> rivals;
        for (LadderEntrant* other : server::standingsOf(world, entrant.groupCode)) {
            if (other->computer) rivals.push_back(other);
        }
        if (std::ssize(rivals) < count) throw Failure("too few computer-run teams");
        for (int i = 0; i < count; ++i) {
            LadderEntrant& rival = *rivals[static_cast<size_t>(i)];
            if (what == "games") {
                server::playBetween(world, rival, entrant);
            } else {
                server::scoreLadderGame(world, rival, entrant, 5 + i, 2);
            }
        }
    });
}

const Command kCommands[] = {
    {"given ladder", prepareLadder},
};

}  // namespace
}  // namespace dugout::drive
