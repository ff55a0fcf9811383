/*
 * Shows a clan's page, with its season, greeting and member list, and starts clan games from the
 * user's own. init fills the context from a ClanMainInfo and leaves the bottom bar to initMenuBar;
 * onViewChanged then fills the list, restores its scroll position and starts the season countdown.
 * Another clan's page reuses this flow and overrides the menu, the slots and the view data.
 * Replies to play requests go through the clan's state table, and known errors become popups.
 */
#include "controller/clan/ClanMainController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanAdminController.h"
#include "controller/clan/ClanContributeController.h"
#include "controller/clan/ClanHistoryController.h"
#include "controller/clan/ClanLeaderboardController.h"
#include "controller/clan/ClanMemberRows.h"
#include "controller/clan/ClanMissionController.h"
#include "controller/clan/ClanTeamInfoController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/Countdown.h"
#include "util/GameUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

const ControllerRegister<ClanMainController> kRegisterMain("ClanMainController");
const ControllerRegister<OtherClanMainController> kRegisterOther("OtherClanMainController");

}  // namespace

std::string ClanMainController::getRemainTime(int64_t remainingMs) {
    return daysOrTimeLeft(remainingMs);
}

bool ClanMainController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<ClanMainInfo>("info");
    // The season and the clan inside the record are read below without a check, so a record must
    // carry both.
    if (!info_) return false;
    // The position is read from the context now but applied in onViewChanged, once the list has
    // its rows.
    savedScroll_ = ScrollPosition(*ctx);
    // An end date in the past counts as 0. With an end of 5000 and a current time of 3000 this
    // gives 2000 ms; at a time of 6000 it gives 0, and startCountdown does nothing.
    remaining_ = std::max<int64_t>(info_->season->endDate - GameContext::getInstance()->getTime(), 0);

    const Clan& clan = *info_->clan;
    ctx->putStr("clanName", clan.clanName);
    ctx->putIntAsStr("teamCnt", clan.teamCnt);
    ctx->putIntAsStr("maxTeamCnt", clan.maxTeamCnt);
    ctx->putStr("stadiumName", clan.stadiumName);
    ctx->putStr("stadiumImgPath", clan.stadiumImgPath);
    ctx->putInt("isMaster", info_->clanMaster);
    ctx->putStr("masterTeamName", info_->masterTeamName);
    ctx->putStr("masterBadgeCode", info_->masterBadgeCode);
    ctx->putStr("point", KivUtils::addCommas(clan.point));
    ctx->putIntAsStr("rank", clan.rank);
    GameUtils::putRecordCounts(*ctx, clan);
    ctx->putIntAsStr("no", info_->season->no);
    ctx->putStr("startDateStr", info_->season->startDateStr);
    ctx->putStr("endDateStr", info_->season->endDateStr);
    ctx->putInt("remainTimeLabelTag", kRemainTimeLabelTag);
    ctx->putStr("remainTime", getRemainTime(remaining_));
    ctx->putInt("isMyClan", info_->myClan);
    ctx->putInt("listTag", kListTag);
    ctx->putInt("slotTouchPriority", touch_priority::kRow);
    ctx->putHandler("slotTouchHandler", {this, &ClanMainController::onSlotClick});
    // Only the master gets the way to the administration, and the applicant count appears only
    // when someone is waiting.
    if (info_->clanMaster) {
        ctx->putHandler("adminBtnHandler",
                        {this, [this] {
                             GameApi::getClanManageInfo({this, &ClanAdminController::changeView}).send();
                         }});
        if (info_->applicantCnt > 0) {
            ctx->putInt("existApplicants", 1);
            ctx->putIntAsStr("applicantCnt", info_->applicantCnt);
        }
    }
    // A restricted greeting is left out altogether, for the master too.
    if (!info_->greetingRestricted) {
        ctx->putBool("isGreetingEnabled", true);
        ctx->putStr("greeting", info_->greeting);
        if (info_->clanMaster) {
            // The label needs its tag only where the text can be edited, as onGreetingChanged
            // finds it by this tag.
            ctx->putInt("greetingLabelTag", kGreetingLabelTag);
            ctx->putHandler("greetingBtnHandler", {this, &ClanMainController::onGreetingBtnClick});
        }
    }
    // This call is virtual: another clan's page puts a plain back button here in place of the
    // whole menu.
    initMenuBar(*ctx);
    return true;
}

void ClanMainController::initMenuBar(NodeContext&) {
    putBtnHandler("mbRosterBtn", &ClanMainController::onRosterBtnClick);
    putBtnHandler("mbLeaderboardBtn",
                  {this, [this] {
                       GameApi::getClanLeaderboard({this, &ClanLeaderboardController::changeView}).send();
                   }});
    putBtnHandler("mbInfoBtn", {this, [this] {
                                    GameApi::getClanHistory({this, &ClanHistoryController::changeView}).send();
                                }});
    putBtnHandler("mbContributeBtn", &ClanMainController::onContributeBtnClick);
    NodeContext menu;
    // The mark on the menu stands for two things, a contribution reward or a finished mission.
    // onContributeBtnClick looks at the same two flags to decide where the button leads.
    menu.putInt("isRewardEnabled", info_->rewardEnabled || info_->missionComplete);
    useCenterButtons(info_->version == 1 ? "clanMenu" : "clanMenu_v2", std::move(menu));
    useMainBack();
    // Without playEnabled there is no start button at all. Version 1 has a single button, while
    // later ones tell starting from continuing, though each leads to the same handler.
    if (info_->playEnabled) {
        putBtnHandler("mbGameStartBtn", &ClanMainController::onPlayBtnClick);
        if (info_->version == 1) {
            useRightButton("gameStartBtn");
        } else {
            useRightButton(info_->existPlayingGame ? "clanGameContinueBtn" : "clanGameStartBtn");
        }
    }
}

void ClanMainController::onViewChanged() {
    // The own row is found by comparing team ids with the one in GameContext, so the reply needs
    // no mark for it.
    const int me = GameContext::getInstance()->getTeamId();
    fillList(findNode(kListTag), info_->clanTeams,
             [&](const std::shared_ptr<ClanTeam>& team) { return makeSlot(*team, team->teamId == me); });
    // This has to follow fillList, because a position can be restored only in a list that already
    // has its rows.
    if (savedScroll_) savedScroll_.restore(findNode(kListTag));
    startCountdown();
}

void ClanMainController::startCountdown() {
    // A season already over gets no countdown, and the label keeps the text init gave it. For a
    // running one, the end of the countdown asks for the clan area again, so the page does not
    // stay on a finished season.
    if (remaining_ <= 0) return;
    Countdown::attach(this, info_->season->endDate,
                      {this, [this](int64_t remainingMs) { setText(kRemainTimeLabelTag, getRemainTime(remainingMs)); }},
                      {this, &ClanMainController::getClan});
}

// Holds what the rows of the own and of another clan share. `team.team` is dereferenced, so a
// member without its team record must not get here.
void ClanMainController::putSlot(NodeContext& ctx, const ClanTeam& team) const {
    ctx.putStr("badgeCode", team.team->badgeCode);
    ctx.putStr("teamName", team.team->teamName);
    ctx.putStr("overallGrade", TeamRoster::getOverallGrade(team.team->overall));
    ctx.putIntAsStr("overall", team.team->overall);
    ctx.putInt("teamId", team.teamId);
}

Node* ClanMainController::makeSlot(const ClanTeam& team, bool isMe) {
    NodeContext ctx;
    putSlot(ctx, team);
    ctx.putStr("point", KivUtils::addCommas(team.point));
    GameUtils::putRecordCounts(ctx, team);
    ctx.putInt("isMe", isMe);
    return UIManager::sharedManager()->getNode("clanTeamListSlot", &ctx);
}

// The contributions, unless nothing waits there and the season's mission is done: then the mission.
void ClanMainController::onContributeBtnClick() {
    // A waiting reward goes first: with both flags set the contributions open, and the mission
    // opens only when missionComplete is set alone. With neither set the contributions open as
    // well.
    if (info_->rewardEnabled || !info_->missionComplete) {
        GameApi::getClanActivity({this, &ClanContributeController::changeView}).send();
    } else {
        GameApi::getClanMission({this,
                                 [](const JSONNode& reply) {
                                     ClanMissionController::changeView(reply, {-1, -1});
                                 }})
            .send();
    }
}

void ClanMainController::onSlotClick(Node* sender) {
    ClanMemberRows::openTeam(sender, {this, &ClanMainController::processTeamInfo});
}

void ClanMainController::processTeamInfo(const JSONNode& reply) {
    const auto viewData = makeViewData();
    // The list position is read when the reply arrives and not at the tap, so scrolling done in
    // between is kept.
    viewData->listPos = ClanMemberRows::listPosition(findNode(kListTag));
    ClanTeamInfoController::changeView(reply, viewData);
}

// Describes this page for the screen opened from it. The record is shared and not copied, so a
// greeting changed later in info_ shows there too.
std::shared_ptr<ClanViewData> ClanMainController::makeViewData() {
    auto viewData = std::make_shared<ClanViewData>();
    viewData->type = "MAIN";
    viewData->mainInfo = info_;
    return viewData;
}

void ClanMainController::onGreetingBtnClick() {
    ChangeGreetingPopup::create(GreetingType::CLAN, info_->greeting, this);
}

void ClanMainController::onGreetingChanged(const std::string& greeting) {
    // The record changes along with the label, so a page built again from it shows the new
    // greeting and the popup opens with it next time.
    info_->greeting = greeting;
    setText(kGreetingLabelTag, greeting);
}

// `force` is true when the user has agreed to play despite the injury that the server reported for
// an earlier request.
void ClanMainController::play(bool force) {
    GameApi::playClan(force, {this, &ClanMainController::processPlay, &ClanMainController::processError}).send();
}

// The search for an opponent begins, unless the server says at once that there is none.
void ClanMainController::processPlay(const JSONNode& reply) {
    if (reply.getString("type") == "MATCHING") {
        // A MATCHING reply brings the team along, and it is stored even when no opponent was
        // found.
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(reply["team"]));
        // With no opponent the page simply stays. Any other reply goes through the state table,
        // and one that leads to no screen makes processCommonInfo ask for the clan area again.
        if (reply.getBool("notMatched")) return;
    }
    processCommonInfo(reply);
}

// Gives true for the codes handled here and false for the rest, which stay with the caller.
bool ClanMainController::processError(const std::string& code, const JSONNode& params) {
    if (code == "NOT_ENOUGH_CLAN_TEAM") {
        // How many the clan needs and has, when the server says.
        NodeContext ctx;
        // A positive minimum is the sign that the server sent the counts. With 5 and 3 the popup
        // gets "5" and "3"; without them the context stays empty.
        if (params.getInt("minTeamCnt") > 0) {
            ctx.putStr("minTeamCnt", std::to_string(params.getInt("minTeamCnt")));
            ctx.putStr("teamCnt", std::to_string(params.getInt("teamCnt")));
        }
        showClanAlert("notEnoughClanTeamPopup", &ctx);
    } else if (code == "CLAN_PLAY_TIME_FINISHED") {
        showClanAlert("clanPlayTimeFinishedPopup");
    } else if (code == "EXIST_INJURY_PLAYER") {
        // This refusal can be overruled: confirming closes the popup and sends the same request
        // again with force set.
        UIConfirmPopup::popup("injuryPlayerConfirm", {this, [this] {
                                                          Popup::hideTopMost();
                                                          play(true);
                                                      }});
    } else if (code == "CLAN_SEASON_FINISHED" || code == "CANNOT_CLAN_PLAY") {
        // In both cases the page no longer matches the server's state, so OK also asks for the
        // clan area again, unlike the plain alerts above.
        UIAlertPopup::create(code == "CLAN_SEASON_FINISHED" ? "clanSeasonFinishedPopup" : "cannotClanPlayPopup",
                             {this, &ClanMainController::onRefreshClick});
    } else {
        return false;
    }
    return true;
}

// Another clan

bool OtherClanMainController::init(NodeContext* ctx) {
    // The view data is needed for the way back and is used later without a check, so the page does
    // not open without it.
    viewData_ = ctx->getSmartPtr<ClanViewData>("viewData");
    return viewData_ && ClanMainController::init(ctx);
}

// Called from the base class's init. Replacing it keeps the roster, contribution and play buttons
// off another clan's page.
void OtherClanMainController::initMenuBar(NodeContext&) {
    putBtnHandler("mbBackBtn", &OtherClanMainController::onBackBtnClick);
}

void OtherClanMainController::onBackBtnClick() {
    NodeContext ctx;
    // The way back uses the records that came with the page, so the ranking or the search opens
    // without a request.
    if (viewData_->type == "LEADERBOARD") {
        ctx.putSmartPtr("board", viewData_->leaderboard);
        showView("clanLeaderboard", &ctx);
    } else if (viewData_->type == "SEARCH") {
        ctx.putSmartPtr("viewData", viewData_);
        showView("clanSearch", &ctx);
    }
}

// Another clan's rows leave out the record counts and the mark of the own team, so the second
// argument is not needed.
Node* OtherClanMainController::makeSlot(const ClanTeam& team, bool) {
    NodeContext ctx;
    putSlot(ctx, team);
    ctx.putIntAsStr("point", team.point);
    return UIManager::sharedManager()->getNode("otherClanTeamListSlot", &ctx);
}

std::shared_ptr<ClanViewData> OtherClanMainController::makeViewData() {
    // The page's record is added to the view data it was opened with instead of starting a new
    // one. The type and the leaderboard therefore survive a visit to a team's page, and the back
    // button here still knows its target.
    viewData_->mainInfo = info();
    return viewData_;
}

}  // namespace dugout
