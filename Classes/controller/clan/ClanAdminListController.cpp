/*
 * Runs the two list tabs of the clan's administration, applicants and members, on one pattern. A
 * static `changeView` turns the server's answer into a list and opens the view with it, `init`
 * takes the list from the context, and `onViewChanged` fills in the rows. Accepting, denying and
 * expelling send a team's id and get a whole new list back, so rows are rebuilt and never edited.
 * A tab is left by asking for the other tab's data first, so the next view opens only once there
 * is something to show.
 */
#include "controller/clan/ClanAdminListController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanAdminController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/Team.h"
#include "model/clan/ClanRecords.h"
#include "node/clan/ClanAdminSlots.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kMemberListTag = 20373;
constexpr int kTeamCntContainerTag = 20374;
constexpr int kApplicantListTag = 20375;
constexpr int kApplicantEmptyTag = 20380;

const ControllerRegister<ClanAdminApplicantController> kRegisterApplicants("ClanAdminApplicantController");
const ControllerRegister<ClanAdminMemberController> kRegisterMembers("ClanAdminMemberController");

// The basic tab, which every other tab leads to.
MenuHandler basicTab(ClanController* controller) {
    // Needs no more than the common base class, so both tabs can share it. The answer goes
    // straight to the static `changeView` of the basic tab.
    return {controller, [controller] {
                GameApi::getClanManageInfo({controller, &ClanAdminController::changeView}).send();
            }};
}

// Replaces the rows; with `keepPlace` the list stays where it was scrolled to, so that it does not jump after an
// answer.
void refill(Node* list, const NodeList& rows, bool keepPlace) {
    // The place has to be taken before the rows are replaced, since it belongs to the old content.
    ScrollPosition place(list);
    setRows(list, rows);
    if (keepPlace) place.restore(list);
}

}  // namespace

// Applicants

void ClanAdminApplicantController::changeView(const JSONNode& data) {
    NodeContext ctx;
    ctx.putSmartPtr("list", std::make_shared<ClanApplicantList>(data));
    showView("clanAdmin_applicant", &ctx);
}

bool ClanAdminApplicantController::init(NodeContext* ctx) {
    list_ = ctx->getSmartPtr<ClanApplicantList>("list");
    // Without a list there is nothing for `refreshList` to read, so the view is refused here.
    if (!list_) return false;
    ctx->putInt("listTag", kApplicantListTag);
    ctx->putInt("emptyTag", kApplicantEmptyTag);
    ctx->putInt("priority", touch_priority::kList);
    ctx->putBool("applicantBtnSelected", true);
    ctx->putHandler("basicBtnHandler", basicTab(this));
    ctx->putHandler("memberBtnHandler",
                    {this, [this] {
                         GameApi::getClanTeams({this, &ClanAdminMemberController::changeView}).send();
                     }});
    putBtnHandler("mbBackBtn", {this, [this] { getClan(); }});
    return true;
}

void ClanAdminApplicantController::refreshList(bool keepPlace) {
    // Each row hands its own slot back to the handlers, which is how they know which applicant was
    // meant.
    const NodeList rows = makeRows(list_->applicants, [this](const std::shared_ptr<ClanApplicant>& applicant) -> Node* {
        return ClanAdminApplicantSlot::create(applicant, {this, &ClanAdminApplicantController::onAcceptBtnClick},
                                              {this, &ClanAdminApplicantController::onDenyBtnClick});
    });
    refill(findNode(kApplicantListTag), rows, keepPlace);
    // Set on every refresh, in both directions. When the last applicant is accepted or denied, the
    // new list is empty, no rows are made and the note appears.
    setNodeVisible(kApplicantEmptyTag, list_->applicants.empty());
}

void ClanAdminApplicantController::onAcceptBtnClick(ClanAdminApplicantSlot* slot) {
    // Only the team's id goes into the request. The slot is not kept, because the answer replaces
    // all the rows.
    GameApi::acceptClanApplicant(slot->getApplicant()->teamId, {this, &ClanAdminApplicantController::processAccept,
                                                                &ClanAdminApplicantController::processError})
        .send();
}

void ClanAdminApplicantController::processAccept(const JSONNode& data) {
    // The list lies under "applicants" in this answer, while `changeView` gets it as the whole
    // answer.
    list_ = std::make_shared<ClanApplicantList>(data["applicants"]);
    // Refreshed before the popup opens, so that the list under it is already the new one, at the
    // same scroll position.
    refreshList(true);
    UIAlertPopup::popup("clanApplyAcceptResultPopup");
}

void ClanAdminApplicantController::onDenyBtnClick(ClanAdminApplicantSlot* slot) {
    GameApi::denyClanApplicant(slot->getApplicant()->teamId, {this, &ClanAdminApplicantController::processDeny,
                                                              &ClanAdminApplicantController::processError})
        .send();
}

void ClanAdminApplicantController::processDeny(const JSONNode& data) {
    // Read as in `processAccept`, but the shorter list is the only sign of success here; no popup
    // follows.
    list_ = std::make_shared<ClanApplicantList>(data["applicants"]);
    refreshList(true);
}

bool ClanAdminApplicantController::processError(const std::string& code, const JSONNode& params) {
    // Both accepting and denying report here. Just this one code gets its own popup, and all
    // others go on to the base class.
    if (code != "EXCEED_MAX_CLAN_TEAM_CNT") return ClanController::processError(code, params);
    UIAlertPopup::popup("cannotClanApplyAcceptPopup");
    return true;
}

// Members

void ClanAdminMemberController::changeView(const JSONNode& data) {
    NodeContext ctx;
    ctx.putSmartPtr("list", std::make_shared<ClanTeams>(data));
    showView("clanAdmin_member", &ctx);
}

bool ClanAdminMemberController::init(NodeContext* ctx) {
    list_ = ctx->getSmartPtr<ClanTeams>("list");
    // `refreshList` takes the team counts from the clan, so a list that comes without one cannot
    // open the tab.
    if (!list_ || !list_->clan) return false;
    ctx->putInt("listTag", kMemberListTag);
    ctx->putInt("priority", touch_priority::kList);
    ctx->putInt("teamCntContainerTag", kTeamCntContainerTag);
    ctx->putBool("memberBtnSelected", true);
    ctx->putHandler("basicBtnHandler", basicTab(this));
    ctx->putHandler("applicantBtnHandler",
                    {this, [this] {
                         GameApi::getClanApplicants({this, &ClanAdminApplicantController::changeView}).send();
                     }});
    putBtnHandler("mbBackBtn", {this, [this] { getClan(); }});
    return true;
}

void ClanAdminMemberController::refreshList(bool keepPlace) {
    // Read once for all rows; each slot is told whether it stands for the player's own team.
    const int me = GameContext::getInstance()->getTeamId();
    const NodeList rows = makeRows(list_->teams, [this, me](const std::shared_ptr<ClanTeam>& team) -> Node* {
        return ClanAdminMemberSlot::create(team, team->teamId == me,
                                           {this, &ClanAdminMemberController::onTransferBtnClick},
                                           {this, &ClanAdminMemberController::onKickBtnClick});
    });
    refill(findNode(kMemberListTag), rows, keepPlace);

    // The counter is rebuilt together with the rows, because expelling a team changes it: after
    // one expulsion from 12 of 20, the new list makes it 11 of 20.
    NodeContext ctx;
    ctx.putIntAsStr("teamCnt", list_->clan->teamCnt);
    ctx.putIntAsStr("maxTeamCnt", list_->clan->maxTeamCnt);
    fillContainer(findNode(kTeamCntContainerTag), "clanAdmin_teamCnt", &ctx);
}

void ClanAdminMemberController::onKickBtnClick(ClanAdminMemberSlot* slot) {
    GameApi::kickClanTeam(slot->getTeam()->teamId,
                          {this, &ClanAdminMemberController::processKick, &ClanAdminMemberController::processError})
        .send();
}

void ClanAdminMemberController::processKick(const JSONNode& data) {
    // The whole answer is the new list, in the same form that `changeView` reads, unlike the
    // answers about applicants.
    list_ = std::make_shared<ClanTeams>(data);
    refreshList(true);
}

void ClanAdminMemberController::onTransferBtnClick(ClanAdminMemberSlot* slot) {
    // Success leaves this tab through `processTransfer`, so no row is refreshed here; an error
    // keeps the list as it is.
    GameApi::transferClan(slot->getTeam()->teamId,
                          {this, &ClanAdminMemberController::processTransfer, &ClanAdminMemberController::processError})
        .send();
}

// The team is no longer the master: the clan area shows what the server now says.
void ClanAdminMemberController::processTransfer(const JSONNode& data) {
    ClanController::changeView(data, true, false);
}

}  // namespace dugout
