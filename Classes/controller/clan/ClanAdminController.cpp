/*
 * Runs the master's basic tab and holds the recruiting choice back until the screen is left. The
 * switch edits `info_` alone, while `serverRecruitable_` keeps the confirmed value; a difference
 * between the two is the unsent change. Both tabs and the back button go through `guard_`, which
 * asks `checkRecruitableJob` first: it lets the exit pass, or sends the change and leaves it to
 * the answer to call `proceed`. A new name or stadium rebuilds the view through `showAdmin`, which
 * takes the unsent change along as a flag.
 */
#include "controller/clan/ClanAdminController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanAdminListController.h"
#include "core/GameContext.h"
#include "kiv/node/ToggleButton.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "model/Team.h"
#include "model/clan/ClanRecords.h"
#include "node/ExitGuard.h"
#include "node/StatusBar.h"

namespace dugout {
namespace {

const ControllerRegister<ClanAdminController> kRegister("ClanAdminController");

// `info` holds the server's value and `recruitChanged` says that the player chose the opposite.
// One flag is enough, as the setting has only two values.
void showAdmin(const std::shared_ptr<ClanManageInfo>& info, bool recruitChanged) {
    NodeContext ctx;
    ctx.putSmartPtr("info", info);
    ctx.putBool("recruitChanged", recruitChanged);
    KivController::showView("clanAdmin", &ctx);
}

}  // namespace

void ClanAdminController::changeView(const JSONNode& data) {
    showAdmin(std::make_shared<ClanManageInfo>(data), false);
}

bool ClanAdminController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<ClanManageInfo>("info");
    if (!info_ || !info_->clan) return false;
    // Must be read before the flip below. With `recruitable` true and "recruitChanged" set, this
    // stays true while `info_` turns false, so the check on the way out still sees a change to
    // send.
    serverRecruitable_ = info_->recruitable;
    // A change not yet sent, carried over a rebuild of the view.
    if (ctx->getBool("recruitChanged")) info_->recruitable = !info_->recruitable;

    ctx->putStr("clanName", info_->clan->clanName);
    ctx->putHandler("clanNameHandler", {this, &ClanAdminController::onClanNameClick});
    ctx->putStr("stadiumName", info_->clan->stadiumName);
    ctx->putStr("stadiumImgPath", info_->clan->stadiumImgPath);
    ctx->putHandler("stadiumHandler", {this, &ClanAdminController::onStadiumClick});
    ctx->putBool("isNotRecruitable", !info_->recruitable);
    ctx->putHandler("recruitBtnHandler", {this, &ClanAdminController::onRecruitBtnClick});
    ctx->putHandler("closeBtnHandler", {this, &ClanAdminController::onCloseBtnClick});
    ctx->putBool("basicBtnSelected", true);

    // The recruiting check stays at the front of the queue while the screen is shown, so that every way out, the
    // status bar's too, passes it first; a way out that fails leaves it armed.
    guard_ = ExitGuard::attach(this, {this, &ClanAdminController::checkRecruitableJob});
    ctx->putHandler("memberBtnHandler", guard_->leaveBy([this] { goToMemberJob(); }));
    ctx->putHandler("applicantBtnHandler", guard_->leaveBy([this] { goToApplicantJob(); }));
    putBtnHandler("mbBackBtn", guard_->leaveBy([this] { goToBackJob(); }));
    return true;
}

// The switch is on while the clan does not recruit.
void ClanAdminController::onRecruitBtnClick(Node* sender) {
    if (const auto* toggle = dynamic_cast<ToggleButton*>(sender)) info_->recruitable = !toggle->isOn();
}

// True lets the exit go on at once. False holds it until `processRecruit` or `processError` calls
// `proceed`.
bool ClanAdminController::checkRecruitableJob() {
    if (info_->recruitable == serverRecruitable_) return true;
    // A copy travels with the request, so that `processRecruit` records the value that was sent
    // even if the switch is moved before the answer comes.
    const bool recruitable = info_->recruitable;
    GameApi::changeClanRecruit(recruitable,
                               {this, [this, recruitable](const JSONNode&) { processRecruit(recruitable); },
                                &ClanAdminController::processError})
        .send();
    return false;
}

void ClanAdminController::processRecruit(bool recruitable) {
    // Recorded before the exit goes on, so that a later check finds no difference and does not
    // send the same change again if the way out fails.
    serverRecruitable_ = recruitable;
    guard_->proceed();
}

// A refused recruiting change still lets the way out go on, while the central table tells why.
bool ClanAdminController::processError(const std::string& code, const JSONNode& params) {
    // `goToMemberJob` and `goToApplicantJob` report their errors here too, so the exit is released
    // only if one is being held. `serverRecruitable_` keeps its value after a refusal, and a later
    // exit from this screen would send the choice again.
    if (guard_ && guard_->isHolding()) guard_->proceed();
    return ClanController::processError(code, params);
}

void ClanAdminController::goToBackJob() {
    getClan();
}

void ClanAdminController::goToMemberJob() {
    GameApi::getClanTeams({this, &ClanAdminMemberController::changeView, &ClanAdminController::processError}).send();
}

void ClanAdminController::goToApplicantJob() {
    GameApi::getClanApplicants({this, &ClanAdminApplicantController::changeView, &ClanAdminController::processError})
        .send();
}

void ClanAdminController::onClanNameClick() {
    ChangeClanNamePopup::create(info_, this);
}

// The new view shows the server's data and keeps the player's unsent recruiting choice.
void ClanAdminController::onClanNameChanged(std::shared_ptr<ClanManageInfo> info) {
    if (!info) return;
    // Compares with the old `info_`, which holds the player's choice. If the server had true and
    // the player chose false, the flag is true and `init` flips the new data to false again.
    showAdmin(info, serverRecruitable_ != info_->recruitable);
}

void ClanAdminController::onStadiumClick() {
    ClanStadiumChangePopup::create(info_->stadiums, info_->stadiumId, info_->changeStadiumCash, this);
}

void ClanAdminController::onStadiumSelected(std::shared_ptr<Stadium> stadium) {
    if (!stadium) return;
    GameApi::changeClanStadium(stadium->stadiumId, {this, &ClanAdminController::processChangeStadium,
                                                    &ClanAdminController::processChangeError})
        .send();
}

void ClanAdminController::processChangeStadium(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const auto info = std::make_shared<ClanManageInfo>(data["info"]);
    GameContext::getInstance()->updateTeam(team, false);
    // Takes the same route as a new name: the tab is rebuilt from the server's data and an unsent
    // recruiting choice survives.
    onClanNameChanged(info);
}

void ClanAdminController::onCloseBtnClick() {
    NodeContext ctx;
    ctx.putStr("clanName", info_->clan->clanName);
    // The request goes out from the confirm popup and not through the guard, so closing the clan
    // does not send the recruiting choice first.
    const auto close = [this] {
        // Hidden before the request, so that an alert about a refusal does not lie on top of the
        // question.
        Popup::hideTopMost();
        GameApi::closeClan({this, &ClanAdminController::processClose, &ClanAdminController::processChangeError}).send();
    };
    UIConfirmPopup::popup("clanCloseConfirm", {this, close}, &ctx);
}

void ClanAdminController::processClose(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const JSONNode info = data["info"];
    // The shared team is updated before the status bar and the clan view are refreshed.
    GameContext::getInstance()->updateTeam(team, false);
    StatusBar::refreshShared();
    ClanController::changeView(info, true, false);
}

// Returns true for the two codes it shows an alert for, and false, with nothing shown, for the
// others. It leaves the guard alone, since the requests that report here are not ways out.
bool ClanAdminController::processChangeError(const std::string& code, const JSONNode&) {
    if (code == "EXCEED_MAX_CLAN_TEAM_CNT") {
        UIAlertPopup::popup("cannotChangeStadiumPopup");
        return true;
    }
    if (code == "CANNOT_CLOSE_CLAN") {
        UIAlertPopup::popup("cannotCloseClanPopup");
        return true;
    }
    return false;
}

}  // namespace dugout
