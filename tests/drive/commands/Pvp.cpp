// The ways into the challenge, which the main screen does not offer.

#include "api/GameApi.h"
#include "controller/pvp/ChallengeController.h"
#include "tests/drive/Session.h"
#include "tests/drive/commands/Given.h"

namespace dugout::drive {
namespace {

// "open challenge": what the challenge's entry does with the answer to its request.
void openChallenge(Session& session, Args&) {
    GameApi::getPvpInfo(ApiCallback(&ChallengeController::changeView)).send();
    session.settle();
}

const Command kCommands[] = {
    {"open challenge", openChallenge},
};

}  // namespace
}  // namespace dugout::drive
