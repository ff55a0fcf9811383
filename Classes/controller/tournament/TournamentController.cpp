#include "controller/tournament/TournamentController.h"

#include "api/GameApi.h"
#include "model/tournament/TournamentInfo.h"

namespace dugout {

void TournamentController::changeView(const JSONNode& reply) {
    const JSONNode info = reply["info"];
    const std::string type = info["type"].asString();
    NodeContext ctx;
    if (type == "APPLY") {
        ctx.putSmartPtr("info", std::make_shared<TmApplyInfo>(info));
        showViewAsync("tournamentApply", ctx);
    } else if (type == "ROUND") {
        changeView(std::make_shared<TmRoundInfo>(info));
    } else if (type == "RESULT") {
        ctx.putSmartPtr("info", std::make_shared<TmResultInfo>(info));
        showViewAsync("tournamentResult", ctx);
    }
}

void TournamentController::changeView(const std::shared_ptr<TmRoundInfo>& roundInfo) {
    NodeContext ctx;
    ctx.putSmartPtr("info", roundInfo);
    showViewAsync(roundInfo->isFinalRound() ? "tournamentFinal" : "tournamentRound", ctx);
}

bool TournamentController::init(NodeContext*) {
    useMainBack();
    return true;
}

void TournamentController::requestTournament() {
    GameApi::getTournament({this, &TournamentController::processTournament}).send();
}

}  // namespace dugout
