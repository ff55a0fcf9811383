/*
 * Shows a member team's information and roster, and finds the way back to the screen that opened
 * them. A shared ClanViewData travels in the context from view to view; its type names the screen
 * of origin, and its other fields hold the records from which that screen is rebuilt. The sub-menu
 * controller is separate and asks the server for the clan before it returns.
 */
#include "controller/clan/ClanTeamInfoController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanController.h"
#include "controller/clan/ClanMemberRows.h"
#include "model/clan/ClanMission.h"
#include "model/clan/ClanRecords.h"

namespace dugout {
namespace {

const ControllerRegister<ClanTeamInfoController> kRegisterInfo("ClanTeamInfoController");
const ControllerRegister<ClanOtherTeamRosterController> kRegisterRoster("ClanOtherTeamRosterController");
const ControllerRegister<ClanSubMenuController> kRegisterSubMenu("ClanSubMenuController");

}  // namespace

void ClanTeamInfoController::changeView(const JSONNode& data, const std::shared_ptr<ClanViewData>& viewData) {
    NodeContext ctx = readTeamVisit(data);
    ctx.putSmartPtr("viewData", viewData);
    showViewAsync("clanTeamInfo", std::move(ctx));
}

bool ClanTeamInfoController::init(NodeContext* ctx) {
    viewData_ = ctx->getSmartPtr<ClanViewData>("viewData");
    // Both keys are required. changeView adds only the view data itself, so on that path "info"
    // has to come from readTeamVisit.
    if (!viewData_ || !ctx->containsSmartPtr("info")) return false;
    ctx->putStr("view", viewData_->type);
    putBtnHandler("mbBackBtn", &ClanTeamInfoController::onBackBtnClick);
    linkView(this, "mbRosterBtn", "clanOtherTeamRoster", *ctx);
    return true;
}

// The screen that was left comes back from the records it was built from, without a request.
void ClanTeamInfoController::onBackBtnClick() {
    NodeContext ctx;
    if (viewData_->mainInfo) ctx.putSmartPtr("info", viewData_->mainInfo);
    // The list position is put in for every destination, before the type is looked at.
    ClanMemberRows::putListPosition(ctx, viewData_->listPos);
    const std::string& type = viewData_->type;
    if (type == "MAIN") return showViewAsync("clanMain", std::move(ctx));
    if (type == "CONTRIBUTE") {
        // Type CONTRIBUTE requires activity to be set, as it is read without a check. Version 1
        // opens the first layout, any other version the second.
        const bool first = viewData_->activity->version == 1;
        ctx.putSmartPtr("activity", viewData_->activity);
        return showViewAsync(first ? "clanContribute" : "clanContribute_v2", std::move(ctx));
    }
    if (type == "MISSION") {
        // The mission screen expects its progress under "info", the key that may already hold the
        // clan's main record, so this put has to come after that one.
        ctx.putSmartPtr("info", viewData_->missionProgress);
        return showViewAsync("clanMission", std::move(ctx));
    }
    // Any other type ends here, at another clan's page, which gets the whole view data so that its
    // own Back still has what it needs.
    ctx.putSmartPtr("viewData", viewData_);
    showViewAsync("otherClanMain", std::move(ctx));
}

bool ClanOtherTeamRosterController::init(NodeContext* ctx) {
    const auto viewData = ctx->getSmartPtr<ClanViewData>("viewData");
    // The roster works on the view data passed along from the information screen and refuses to
    // open without it.
    if (!viewData) return false;
    ctx->putStr("view", viewData->type);
    return OtherTeamRosterController::init(ctx, "clanTeamInfo");
}

bool ClanSubMenuController::init(NodeContext*) {
    putBtnHandler("mbBackBtn", {this, [this] {
                                    // The button only sends the request; the view changes in
                                    // processClan, once the reply is there.
                                    GameApi::getClan({this, &ClanSubMenuController::processClan}).send();
                                }});
    return true;
}

void ClanSubMenuController::processClan(const JSONNode& data) {
    ClanController::changeView(data, true, false);
}

}  // namespace dugout
