/*
 * Picks the tournament's screen from a server reply and holds what those screens share. The "type"
 * within the reply's "info" decides both which info object is made and which view receives it,
 * under the key "info" in each case, so a screen's `init` finds the class it asks for.
 * `requestTournament` loads the present state, and its reply runs through `processTournament` back
 * into `changeView`.
 */
#include "controller/tournament/TournamentController.h"

#include "api/GameApi.h"
#include "kiv/util/KivUtils.h"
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

// `tm` must not be null, as its fields are read at once. The numbers go in as text, and only the
// AP gets commas: 1500 becomes "1,500".
void TournamentController::putTerms(NodeContext& ctx, const std::shared_ptr<Tournament>& tm,
                                    const std::string& condDescr, int applyAp, int applyTicketCnt, int currTeamCnt) {
    ctx.putSmartPtr("tm", tm);
    ctx.putIntAsStr("year", tm->year);
    ctx.putIntAsStr("no", tm->no);
    ctx.putStr("tmTypeCode", tm->tmTypeCode);
    ctx.putStr("condDescr", condDescr);
    ctx.putStr("applyAp", KivUtils::addCommas(applyAp));
    ctx.putIntAsStr("applyTicketCnt", applyTicketCnt);
    ctx.putIntAsStr("currTeamCnt", currTeamCnt);
    ctx.putIntAsStr("maxTeamCnt", tm->getMaxTeamCnt());
}

// The context is left untouched; a derived screen calls this and fills it itself.
bool TournamentController::init(NodeContext*) {
    useMainBack();
    return true;
}

void TournamentController::requestTournament() {
    GameApi::getTournament({this, &TournamentController::processTournament}).send();
}

}  // namespace dugout
