/*
 * Lists the clan's teams with their activity points and lets the player collect the activity
 * reward. A server answer and the closing of the reward popup both lead to `showActivity`, which
 * passes a list position along with the data. `init` keeps the two, and `onViewChanged` builds the
 * rows and then restores the position. The activity's version picks the page layout, the row
 * layout and whether the mission tab gets a handler, so these three choices must stay in step.
 */
#include "controller/clan/ClanContributeController.h"

#include "api/GameApi.h"
#include "controller/clan/ClanMemberRows.h"
#include "controller/clan/ClanMissionController.h"
#include "controller/clan/ClanTeamInfoController.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/clan/ClanRecords.h"
#include "popup/CommonRecvRewardPopup.h"

namespace dugout {
namespace {

constexpr int kListTag = 20379;

const ControllerRegister<ClanContributeController> kRegister("ClanContributeController");

}  // namespace

void ClanContributeController::changeView(const JSONNode& data) {
    // A page opened from a server answer has no earlier list position to return to, hence the pair
    // of -1.
    showActivity(std::make_shared<ClanActivity>(data), {-1, -1});
}

void ClanContributeController::showActivity(const std::shared_ptr<ClanActivity>& activity, Vec2 position) {
    NodeContext ctx;
    // Version 1 alone has the old layouts; any other number, 2 or 3 alike, gets the "_v2" ones.
    const bool first = activity->version == 1;
    ctx.putSmartPtr("activity", activity);
    // Travels inside the context: `init` reads it back by building a `ScrollPosition` from the
    // same context.
    ClanMemberRows::putListPosition(ctx, position);
    showView(first ? "clanContribute" : "clanContribute_v2", &ctx);
}

bool ClanContributeController::init(NodeContext* ctx) {
    activity_ = ctx->getSmartPtr<ClanActivity>("activity");
    if (!activity_) return false;
    // Only kept for now, since the list has no rows until `onViewChanged`.
    savedPos_ = ScrollPosition(*ctx);

    ctx->putIntAsStr("activityPoint", activity_->activityPoint);
    ctx->putIntAsStr("rewardActivityPoint", activity_->rewardActivityPoint);
    ctx->putFloat("pointRatio", activity_->getPointRatio());
    // The same flag goes out under two keys, once as a number and once as the state of the button.
    ctx->putInt("isRewardEnabled", activity_->rewardEnabled);
    ctx->putBool("rewardBtnEnabled", activity_->rewardEnabled);
    ctx->putHandler("helpBtnHandler", {this, [] { UIAlertPopup::popup("clanContributeHelpPopup"); }});
    ctx->putHandler("rewardBtnHandler", {this, &ClanContributeController::onRewardBtnClick});
    ctx->putInt("listTag", kListTag);
    ctx->putHandler("slotTouchHandler", {this, &ClanContributeController::onSlotClick});
    ctx->putInt("slotTouchPriority", touch_priority::kRow);
    if (activity_->version != 1) {
        ctx->putBool("contributeTabSelected", true);
        ctx->putHandler("missionTabHandler",
                        {this, [this] {
                             GameApi::getClanMission({this,
                                                      [](const JSONNode& data) {
                                                          ClanMissionController::changeView(data, {-1, -1});
                                                      }})
                                 .send();
                         }});
    }
    putBtnHandler("mbBackBtn", {this, [this] { getClan(); }});
    return true;
}

void ClanContributeController::onViewChanged() {
    Node* list = findNode(kListTag);
    fillList(list, activity_->clanTeams, [this](const std::shared_ptr<ClanTeam>& team) { return makeSlot(*team); });
    // Comes after the rows are in, as an empty list has nothing to scroll.
    savedPos_.restore(list);
}

Node* ClanContributeController::makeSlot(const ClanTeam& team) {
    NodeContext ctx;
    ClanMemberRows::putTeam(ctx, team);
    ctx.putIntAsStr("activityPoint", team.activityPoint);
    return ClanMemberRows::make(activity_->version == 1 ? "clanContributeSlot" : "clanContributeSlot_v2", ctx, team);
}

Vec2 ClanContributeController::getScrollPos() {
    return ClanMemberRows::listPosition(findNode(kListTag));
}

void ClanContributeController::onSlotClick(Node* sender) {
    ClanMemberRows::openTeam(sender, {this, &ClanContributeController::processTeamInfo});
}

void ClanContributeController::processTeamInfo(const JSONNode& data) {
    // Carries all that is needed to show this page again: the activity as it is now and the place
    // in the list, so no new request is needed for them.
    auto viewData = std::make_shared<ClanViewData>();
    viewData->type = "CONTRIBUTE";
    viewData->activity = activity_;
    // Read while the list still exists, before the team's view takes over.
    viewData->listPos = getScrollPos();
    ClanTeamInfoController::changeView(data, viewData);
}

void ClanContributeController::onRewardBtnClick() {
    GameApi::receiveClanActivityReward({this, &ClanContributeController::processReward}).send();
}

void ClanContributeController::processReward(const JSONNode& data) {
    auto activity = std::make_shared<ClanActivity>(data["activity"]);
    const auto reward = std::make_shared<Reward>(data["reward"]);
    const auto team = std::make_shared<Team>(data["team"]);
    const auto roster = std::make_shared<TeamRoster>(data["roster"]);
    // Replaced before the popup opens, so that `onRecvRewardClose` finds the new data. The page
    // underneath shows the old points until then, because its texts were filled in by `init`.
    activity_ = std::move(activity);
    CommonRecvRewardPopup::create("CLAN_ACTIVITY", team, roster, reward,
                                  {this, &ClanContributeController::onRecvRewardClose});
}

// The page shows the new points with the list where it was.
void ClanContributeController::onRecvRewardClose() {
    // The position is read from the old list before `showActivity` runs and replaces the view.
    showActivity(activity_, getScrollPos());
}

}  // namespace dugout
