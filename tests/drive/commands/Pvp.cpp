// The ways into the challenge, which the main screen does not offer.

#include "api/GameApi.h"
#include "controller/pvp/ChallengeController.h"
#include "controller/pvp/CompetitionController.h"
#include "server/pvp/Arenas.h"
#include "tests/drive/Session.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "open challenge": what the challenge's entry does with the answer to its request.
void openChallenge(Session& session, Args&) {
    GameApi::getPvpInfo(ApiCallback(&ChallengeController::changeView)).send();
    session.settle();
}

// "open competition": the same for the competition.
void openCompetition(Session& session, Args&) {
    GameApi::getCompetitionInfo(ApiCallback(&CompetitionController::changeView)).send();
    session.settle();
}

// "given competitionStart N": the clock jumps to N seconds before the next competition begins.
void nearCompetition(Session& session, Args& args) {
    const int64_t lead = static_cast<int64_t>(args.number() * 1000);
    int64_t wait = 0;
    withMyTeam(session, [&](server::World& world, server::Team&) {
        wait = server::nextCompetition(world).start - world.now - lead;
    });
    if (wait < 0) throw Failure("the competition has begun");
    session.frame();
    session.skip(wait);
    session.frame();
}

const Command kCommands[] = {
    {"open challenge", openChallenge},
    {"open competition", openCompetition},
    {"given competitionStart", nearCompetition},
};

}  // namespace
}  // namespace dugout::drive
