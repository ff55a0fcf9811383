/*
 * Drives the screen of a friend league that has not started. It fills the view from a wait record,
 * lists the teams with empty places after them, and sends the requests to join or leave. Either
 * the join or the leave handler is bound, depending on whether the player's team is in. Both
 * buttons go through a confirm popup whose callback sends the request. The reply then changes the
 * view directly, or raises an alert whose closing asks for the friend league again.
 */
#include "api/GameApi.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/friendleague/FriendLeague.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20399;

// A league before it starts: its places, prizes and closing time. A team outside may join it; one inside may leave.
class FriendLeagueReadyController : public FriendLeagueController {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendLeagueController::init(ctx)) return false;
        // The wait record has to be in the context under this key. Init fails without it, so the
        // other methods use info_ with no null check.
        info_ = ctx->getSmartPtr<FriendLeagueWaitInfo>("info");
        if (!info_) return false;
        inputPassword_ = ctx->getStr("inputPassword");
        ctx->putInt("listTag", kListTag);
        ctx->putHandler("slotTouchHandler", {this, &FriendLeagueReadyController::onSlotTouch});
        setContextForLeague(*ctx, *info_->league);
        ctx->putInt("isPasswordVisible", info_->isPasswordVisible());
        ctx->putStr("password", info_->password);
        ctx->putLong("closeDate", info_->closeDate);
        watchDeadline(*ctx, info_->closeDate);
        if (!info_->rewardImgPath.empty()) ctx->putStr("rewardImgPath", info_->rewardImgPath);
        if (info_->type->existPrize()) {
            ctx->putInt("existPrize", 1);
            // The keys count from 1, so prizes of 500 and 300 are written as prize1 and prize2.
            int number = 0;
            for (const int prize : info_->type->prizes)
                ctx->putStr(KivUtils::format("prize%d", ++number), KivUtils::addCommas(prize));
        }
        ctx->putStr("typeName", info_->type->name);
        ctx->putStr("teamCnt", std::to_string(info_->teams.size()));
        // A minimum of 0 leaves the key out of the context instead of showing a zero.
        if (info_->minTeamCnt > 0) ctx->putStr("minTeamCnt", std::to_string(info_->minTeamCnt));
        if (info_->joined) {
            ctx->putInt("isJoined", 1);
            ctx->putHandler("leaveBtnHandler", {this, &FriendLeagueReadyController::onLeaveBtnClick});
        } else {
            // The flag is 1 for a cost above 0 and 0 for a free league; the cost text is written
            // in both cases.
            ctx->putInt("hasJoinAp", info_->type->joinAp > 0);
            ctx->putStr("joinAp", KivUtils::addCommas(info_->type->joinAp));
            ctx->putHandler("joinBtnHandler", {this, &FriendLeagueReadyController::onJoinBtnClick});
        }
        ctx->putHandler("helpBtnHandler", MenuHandler([](Node*) { UIAlertPopup::popup("friendLeagueModeHelpPopup"); }));
        return true;
    }

    void onViewChanged() override {
        NodeList slots = makeRows(info_->teams, [this](const auto& team) { return makeSlot(*team); });
        // Pads the list up to the league's maximum: with 5 teams and a maximum of 8, three empty
        // slots follow. These carry the isEmpty flag and no team id as their tag.
        while (std::ssize(slots) < FriendLeague::getMaxTeamCnt()) {
            NodeContext ctx;
            ctx.putInt("isEmpty", 1);
            if (Node* slot = UIManager::sharedManager()->getNode("friendLeague_ReadySlot", &ctx)) slots.push_back(slot);
        }
        setRows(findNode(kListTag), slots);
    }

protected:
    void onBackBtnClick() override {
        // A team that has not joined goes back by requesting the friend league again; a joined one
        // takes the base class's way.
        if (info_->joined) return FriendLeagueController::onBackBtnClick();
        requestFriendLeague();
    }

    void setViewData(FriendLeagueViewData& viewData) override {
        // goBack() of the team screens compares this text and rebuilds this view from the same
        // record. The password travels along so that joining after the return still sends it.
        viewData.dataType = "READY";
        viewData.waitInfo = info_;
        viewData.inputPassword = inputPassword_;
    }

    bool processError(const std::string& resultCode, const JSONNode& errorParams) override {
        // This narrower case has to come first, because the next test matches the same code
        // without looking at the creator flag.
        if (resultCode == "CANNOT_LEAVE_FRIEND_LEAGUE" && errorParams.getBool("creator")) {
            UIAlertPopup::popup("friendLeagueExitAdmittedPopup");
            return true;
        }
        if (resultCode == "CANNOT_LEAVE_FRIEND_LEAGUE" || resultCode == "CANNOT_JOIN_FRIEND_LEAGUE") {
            UIAlertPopup::create("friendLeagueOngoingPopup", {this, &FriendLeagueReadyController::onAlertClosed});
            return true;
        }
        return FriendLeagueController::processError(resultCode, errorParams);
    }

private:
    Node* makeSlot(const FriendLeagueTeam& team) {
        const auto me = GameContext::getInstance()->getTeam();
        NodeContext ctx;
        ctx.putInt("teamId", team.teamId);
        ctx.putStr("rank", std::to_string(team.rank));
        ctx.putStr("badgeCode", team.badgeCode);
        ctx.putStr("teamName", team.teamName);
        ctx.putStr("overall", std::to_string(team.overall));
        // With no current team the flag is 0 for the slot, as the null test comes before the
        // comparison.
        ctx.putInt("isMe", me && me->teamId == team.teamId);
        Node* slot = UIManager::sharedManager()->getNode("friendLeague_ReadySlot", &ctx);
        if (slot) slot->setTag(team.teamId);
        return slot;
    }

    // Joining

    void onJoinBtnClick() {
        NodeContext ctx;
        ctx.putStr("joinAp", KivUtils::addCommas(info_->type->joinAp));
        UIConfirmPopup::popup(info_->type->joinAp > 0 ? "friendLeagueEnterConfirm_cost" : "friendLeagueEnterConfirm",
                              {this, &FriendLeagueReadyController::onJoinConfirm}, &ctx);
    }

    void onJoinConfirm() {
        // The confirm popup is the topmost one at this point. Hiding it after another popup had
        // opened would close that one instead.
        Popup::hideTopMost();
        requested_ = true;
        GameApi::joinFriendLeague(info_->league->friendLeagueId, inputPassword_,
                                  stateCallback({this, &FriendLeagueReadyController::processJoin}))
            .send();
    }

    void processJoin(const JSONNode& reply) {
        // The team is replaced only if the reply carries one, and before the view changes, so that
        // the next screen finds the new team in the game context.
        if (const auto team = reply.findFilled("team"))
            GameContext::getInstance()->updateTeam(std::make_shared<Team>(*team), false);
        // Any other type is shown straight from this reply. For MAIN the start alert comes first,
        // and closing it requests the friend league afresh.
        if (reply.getString("dataType") != "MAIN") return changeView(reply);
        UIAlertPopup::create("friendLeagueStartPopup", {this, &FriendLeagueReadyController::onAlertClosed});
    }

    // Leaving

    void onLeaveBtnClick() {
        UIConfirmPopup::popup("friendLeagueExitConfirm", {this, &FriendLeagueReadyController::onLeaveConfirm});
    }

    void onLeaveConfirm() {
        Popup::hideTopMost();
        GameApi::leaveFriendLeague(stateCallback({this, &FriendLeagueReadyController::processLeave})).send();
    }

    void processLeave(const JSONNode& reply) {
        // Kept in a field because onAlertClosed() takes no arguments and needs the team from this
        // reply.
        leaveResult_ = std::make_shared<FriendLeagueLeaveResult>(reply);
        // With nothing to refund there is no alert, so the team is updated here. Otherwise the
        // update waits until the refund alert is closed.
        if (leaveResult_->returnAp == 0) {
            GameContext::getInstance()->updateTeam(leaveResult_->team, false);
            return requestFriendLeague();
        }
        NodeContext ctx;
        ctx.putStr("returnAp", KivUtils::addCommas(leaveResult_->returnAp));
        UIAlertPopup::create("friendLeagueRefundPopup", {this, &FriendLeagueReadyController::onAlertClosed}, &ctx);
    }

    void onAlertClosed() {
        // Shared by the start, ongoing and refund alerts. The result is null unless a leave reply
        // has arrived, so a join that ends in an alert skips this update.
        if (leaveResult_) GameContext::getInstance()->updateTeam(leaveResult_->team, false);
        Popup::hideTopMost();
        requestFriendLeague();
    }

    std::shared_ptr<FriendLeagueWaitInfo> info_;
    std::string inputPassword_;
    std::shared_ptr<FriendLeagueLeaveResult> leaveResult_;
};

const ControllerRegister<FriendLeagueReadyController> kRegister("FriendLeagueReadyController");

}  // namespace
}  // namespace dugout
