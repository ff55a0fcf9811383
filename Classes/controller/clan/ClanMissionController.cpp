/*
 * Runs the clan mission page through the views that the server's reply can call for. changeView
 * reads the reply's type and opens the choice of a mission, its progress, or an empty page, with
 * the parsed info in the context for the matching controller's init. Setting a goal sends its
 * reply back into changeView, and reload asks for the state again after a refused choice or a
 * received reward. The progress page also hands its info and scroll position on to the member
 * page.
 */
#include "controller/clan/ClanMissionController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanContributeController.h"
#include "controller/clan/ClanMemberRows.h"
#include "controller/clan/ClanTeamInfoController.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/node/RadioButton.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/util/KivUtils.h"
#include "model/Clamped.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/YearSelectOption.h"
#include "model/clan/ClanMission.h"
#include "model/clan/ClanRecords.h"
#include "popup/CommonRecvRewardPopup.h"

namespace dugout {
namespace {

constexpr int kMissionCodeListTag = 20390;
constexpr int kLvListTag = 20391;
constexpr int kDescrLabelTag = 20392;
constexpr int kProgressListTag = 20393;

const ControllerRegister<ClanMissionController> kRegisterNone("ClanMissionController");
const ControllerRegister<ClanMissionGoalController> kRegisterGoal("ClanMissionGoalController");
const ControllerRegister<ClanMissionProgressController> kRegisterProgress("ClanMissionProgressController");

template <class Each>
void forEachRadioButton(Node* parent, Each each) {
    // A missing list is passed over, and so are children that are not radio buttons.
    if (!parent) return;
    for (Node* child : parent->getChildren()) {
        if (auto* button = dynamic_cast<RadioButton*>(child)) each(button);
    }
}

// A member's count towards the mission: its games, or its points.
int countOf(const MissionData& mission, const ClanTeam& team) {
    // Every code but GAME counts points, in line with getMissionCode.
    return mission.missionCode == "GAME" ? team.getGameCnt() : team.point;
}

}  // namespace

// The page

void ClanMissionController::changeView(const JSONNode& data, Vec2 position) {
    const std::string type = data["type"].asString();
    NodeContext ctx;
    if (type == "GOAL") {
        ctx.putSmartPtr("info", std::make_shared<ClanMissionGoalInfo>(data));
        return showView("clanMission_select", &ctx);
    }
    if (type == "PROGRESS") {
        ctx.putSmartPtr("info", std::make_shared<ClanMissionProgressInfo>(data));
        // Only this view is given the scroll position; the other two drop it.
        ClanMemberRows::putListPosition(ctx, position);
        return showView("clanMission", &ctx);
    }
    // Any type other than the two above ends up here.
    showView("clanMission_none", &ctx);
}

void ClanMissionController::reload(Trackable* target, Vec2 position) {
    // position is captured by value because the reply comes after this function has returned.
    GameApi::getClanMission({target, [position](const JSONNode& data) { changeView(data, position); }}).send();
}

bool ClanMissionController::init(NodeContext* ctx) {
    ctx->putBool("missionTabSelected", true);
    ctx->putHandler("contributeTabHandler",
                    {this, [this] {
                         GameApi::getClanActivity({this, &ClanContributeController::changeView}).send();
                     }});
    ctx->putHandler("helpBtnHandler", {this, [] { UIAlertPopup::popup("clanMissionHelpPopup"); }});
    putBtnHandler("mbBackBtn", {this, [this] { getClan(); }});
    return true;
}

// The choice

bool ClanMissionGoalController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<ClanMissionGoalInfo>("info");
    if (!info_ || !ClanMissionController::init(ctx)) return false;
    ctx->putHandler("missionCodeHandler", {this, &ClanMissionGoalController::onMissionCodeClick});
    ctx->putHandler("lvHandler", {this, &ClanMissionGoalController::onLvClick});
    ctx->putHandler("startBtnHandler", {this, &ClanMissionGoalController::onStartBtnClick});
    ctx->putInt("missionCodeListTag", kMissionCodeListTag);
    ctx->putInt("lvListTag", kLvListTag);
    ctx->putInt("descrLabelTag", kDescrLabelTag);
    return true;
}

void ClanMissionGoalController::onViewChanged() {
    // The previous mission serves as the preset: its button is selected first, then its level and
    // description follow through selectMissionCode.
    const SeasonClanMission& previous = info_->prevClanMission;
    forEachRadioButton(findNode(kMissionCodeListTag), [&](RadioButton* button) {
        button->setIsSelected(getMissionCode(button) == previous.missionCode);
    });
    selectMissionCode(previous.missionCode, previous.lv);
}

std::string ClanMissionGoalController::getMissionCode(const Node* button) {
    // Tag 1 is GAME; any other tag, and a null button, is POINT.
    return button && button->getTag() == 1 ? "GAME" : "POINT";
}

void ClanMissionGoalController::onMissionCodeClick(Node* button) {
    // A change of mission starts over at level 1, since the level held so far may exceed the other
    // mission's maximum.
    selectMissionCode(getMissionCode(button), 1);
}

void ClanMissionGoalController::onLvClick(Node* button) {
    if (button) selectLv(button->getTag());
}

void ClanMissionGoalController::selectMissionCode(const std::string& code, int lv) {
    // Touching the mission already chosen keeps the level picked for it.
    if (code == missionCode_) return;
    missionCode_ = code;
    lv_ = lv;
    const int maxLv = code == "GAME" ? info_->gameMaxLv : info_->pointMaxLv;
    forEachRadioButton(findNode(kLvListTag), [&](RadioButton* button) {
        const int each = button->getTag();
        // A button's tag is its level. With a maximum of 3, buttons 1 to 3 are enabled, while 4
        // and up are disabled and unselected.
        button->setEnabled(each <= maxLv);
        button->setIsSelected(each <= maxLv && each == lv);
    });
    refreshDescr();
}

void ClanMissionGoalController::selectLv(int lv) {
    if (lv == lv_) return;
    lv_ = lv;
    refreshDescr();
}

void ClanMissionGoalController::refreshDescr() {
    for (const auto& mission : info_->missionDataList) {
        // Both code and level have to match; without a match the label keeps its previous text.
        if (mission->missionCode == missionCode_ && mission->lv == lv_) return setText(kDescrLabelTag, mission->descr);
    }
}

void ClanMissionGoalController::onStartBtnClick() {
    NodeContext ctx;
    ctx.putStr("missionCode", missionCode_);
    ctx.putStr("lvGrade", SeasonClanMission::getLvGrade(lv_));
    const auto start = [this] {
        // The confirmation closes before the request goes out. The code and level are read from
        // the fields at this moment, not when the popup opened.
        Popup::hideTopMost();
        GameApi::setClanMissionGoal(missionCode_, lv_,
                                    {this,
                                     [](const JSONNode& data) {
                                         // No scroll position is carried over: (-1, -1) is also
                                         // what listPosition gives when there is no list.
                                         changeView(data, {-1, -1});
                                     },
                                     &ClanMissionGoalController::processError})
            .send();
    };
    UIConfirmPopup::popup("clanMissionStartConfirm", {this, start}, &ctx);
}

// Another member of the clan's staff chose first: the page shows what the server has.
bool ClanMissionGoalController::processError(const std::string& code, const JSONNode& params) {
    // Only this refusal is handled here; other codes go to the base class.
    if (code != "CANNOT_SET_CLAN_MISSION_GOAL") return ClanMissionController::processError(code, params);
    UIAlertPopup::create("cannotSetClanMissionGoalPopup", {this, [this] {
                                                               Popup::hideTopMost();
                                                               reload(this);
                                                           }});
    return true;
}

// The progress

bool ClanMissionProgressController::init(NodeContext* ctx) {
    info_ = ctx->getSmartPtr<ClanMissionProgressInfo>("info");
    if (!info_ || !ClanMissionController::init(ctx)) return false;
    // Taken from the context here and applied in onViewChanged, once the rows exist.
    savedPos_ = ScrollPosition(*ctx);
    ctx->putInt("listTag", kProgressListTag);
    ctx->putHandler("slotTouchHandler", {this, &ClanMissionProgressController::onSlotClick});
    ctx->putInt("slotTouchPriority", touch_priority::kRow);
    setContextForProgress(*ctx, *info_);
    ctx->putBool("rewardBtnEnabled", info_->rewardEnabled);
    ctx->putHandler("rewardBtnHandler", {this, &ClanMissionProgressController::onRewardBtnClick});
    return true;
}

void ClanMissionProgressController::setContextForProgress(NodeContext& ctx, const ClanMissionProgressInfo& info) {
    const MissionData& mission = info.missionData;
    ctx.putStr("missionCode", mission.missionCode);
    ctx.putStr("lvGrade", SeasonClanMission::getLvGrade(mission.lv));
    // The finished flag outranks the counts, so nothing is summed and no ratio is put.
    if (info.complete) {
        ctx.putInt("isClanMissionComplete", 1);
        ctx.putInt("isTeamMissionComplete", 1);
        return;
    }
    // 64 bits, so that adding many int counts does not overflow. With counts 12, 10 and 4, a team
    // goal of 10 and a clan goal of 40, total is 26 and done is 2: the ratios are 0.65 and about
    // 0.67.
    int64_t total = 0;
    int done = 0;
    for (const auto& team : info.clanTeams) {
        const int count = countOf(mission, *team);
        total += count;
        if (count >= mission.teamGoalCnt) ++done;
    }
    if (total >= mission.clanGoalCnt) {
        ctx.putInt("isClanMissionComplete", 1);
    } else {
        ctx.putIntAsStr("clanCurr", clampedSum({total}));
        ctx.putIntAsStr("clanGoal", mission.clanGoalCnt);
        // The total is below the goal in this branch, so with a positive goal the ratio stays
        // under 1. The zero test guards the division should the goal be 0 and the total negative.
        ctx.putFloat("clanMissionRatio", mission.clanGoalCnt == 0
                                             ? 0.0f
                                             : static_cast<float>(total) / static_cast<float>(mission.clanGoalCnt));
    }
    const int teams = static_cast<int>(info.clanTeams.size());
    // With no teams, done is not below teams, so the division in this branch never has a zero
    // divisor.
    if (done < teams) {
        ctx.putIntAsStr("teamCurr", done);
        ctx.putIntAsStr("teamGoal", teams);
        ctx.putFloat("teamMissionRatio", static_cast<float>(done) / static_cast<float>(teams));
    } else {
        ctx.putInt("isTeamMissionComplete", 1);
    }
}

void ClanMissionProgressController::onViewChanged() {
    const MissionData& mission = info_->missionData;
    Node* list = findNode(kProgressListTag);
    fillList(list, info_->clanTeams, [&](const std::shared_ptr<ClanTeam>& team) {
        // The same countOf as in setContextForProgress, so rows and header agree.
        return makeSlot(*team, countOf(mission, *team), mission.teamGoalCnt);
    });
    savedPos_.restore(list);
}

Node* ClanMissionProgressController::makeSlot(const ClanTeam& team, int curr, int goal) {
    NodeContext ctx;
    ClanMemberRows::putTeam(ctx, team);
    ctx.putStr("point", KivUtils::addCommas(team.point));
    ctx.putIntAsStr("gameCnt", team.getGameCnt());
    // In a completed mission each row shows as complete, even one whose own count is below the
    // goal.
    if (info_->complete || curr >= goal) {
        ctx.putInt("isComplete", 1);
    } else {
        ctx.putIntAsStr("curr", curr);
        ctx.putIntAsStr("goal", goal);
    }
    return ClanMemberRows::make("clanMission_slot", ctx, team);
}

Vec2 ClanMissionProgressController::getScrollPos() {
    return ClanMemberRows::listPosition(findNode(kProgressListTag));
}

void ClanMissionProgressController::onSlotClick(Node* sender) {
    ClanMemberRows::openTeam(sender, {this, &ClanMissionProgressController::processTeamInfo});
}

void ClanMissionProgressController::processTeamInfo(const JSONNode& data) {
    // viewData carries what this page was showing, its info and its scroll position, along to the
    // member page.
    auto viewData = std::make_shared<ClanViewData>();
    viewData->type = "MISSION";
    viewData->missionProgress = info_;
    // Read when the reply arrives, so scrolling done since the touch is kept.
    viewData->listPos = getScrollPos();
    ClanTeamInfoController::changeView(data, viewData);
}

// Sent first without a year. If the server answers INVALID_PLAYER_YEAR_OPTION, the year popup
// opens, and onSendSelectedYearInfo repeats the request with the choice; the same refusal of that
// one leads back to the popup.
void ClanMissionProgressController::onRewardBtnClick() {
    GameApi::receiveClanMissionReward(
        {this, &ClanMissionProgressController::processReward, &ClanMissionProgressController::processRewardError})
        .send();
}

void ClanMissionProgressController::onSendSelectedYearInfo(std::shared_ptr<YearSelectOption> option) {
    // Without an option no request is sent.
    if (!option) return;
    GameApi::receiveClanMissionReward(*option, {this, &ClanMissionProgressController::processReward,
                                                &ClanMissionProgressController::processRewardError})
        .send();
}

bool ClanMissionProgressController::processRewardError(const std::string& code, const JSONNode&) {
    // Returning false leaves every other error unhandled here.
    if (code != "INVALID_PLAYER_YEAR_OPTION") return false;
    YearSelectPopup::create(this);
    return true;
}

void ClanMissionProgressController::processReward(const JSONNode& data) {
    const auto reward = std::make_shared<Reward>(data["reward"]);
    const auto team = std::make_shared<Team>(data["team"]);
    const auto roster = std::make_shared<TeamRoster>(data["roster"]);
    CommonRecvRewardPopup::create("CLAN_MISSION", team, roster, reward,
                                  {this, &ClanMissionProgressController::onRecvRewardClose});
}

void ClanMissionProgressController::onRecvRewardClose() {
    // Runs when the reward popup closes, so the page is asked for only then. The new state comes
    // from the server, while the scroll position is taken from the list still on screen.
    reload(this, getScrollPos());
}

}  // namespace dugout
