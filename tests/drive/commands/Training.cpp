// Prepared states for training players.

#include "server/base/Random.h"
#include "server/rules/Roster.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "given luck good" or "given luck bad": the server's next chance comes out at its lowest or its highest, so that a
// great success or a failed upgrade can be played on purpose.
void givenLuck(Session& session, Args& args) {
    const std::string kind = args.word();
    if (kind != "good" && kind != "bad") throw Failure("luck is good or bad");
    withMyTeam(session, [&](server::World& world, server::Team&) {
        for (std::uint64_t seed = 1;; ++seed) {
            server::Random probe(seed);
            const double next = probe.real();
            if (kind == "good" ? next < 0.01 : next > 0.99) {
                world.random = server::Random(seed);
                return;
            }
        }
    });
}

// "given levels N": every player of the roster rises N levels, with the points to spend that those give.
void givenLevels(Session& session, Args& args) {
    const int levels = args.integer();
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        for (server::Player& player : server::rosterOf(world, team).players) player.lv += levels;
    });
}

// "given growth": every player of the roster has spent points of level, been instructed by the coach and been
// upgraded twice, each by amounts that differ from rating to rating and from one another.
void givenGrowth(Session& session, Args&) {
    changeMyTeam(session, [&](server::World& world, server::Team& team) {
        for (server::Player& player : server::rosterOf(world, team).players) {
            for (int index = 0; const server::Stat& stat : server::kStats) {
                const int step = index++ % 5 + 1;
                player.trained.*stat.value = step;
                player.instructed.*stat.value = step + 5;
            }
            player.lv += 15;
            player.instructCnt = 40;
            player.upgradeCnt = 2;
        }
    });
}

const Command kCommands[] = {
    {"given growth", givenGrowth},
    {"given luck", givenLuck},
    {"given levels", givenLevels},
};

}  // namespace
}  // namespace dugout::drive
