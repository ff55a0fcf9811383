/*
 * Lists the open leagues and leads from there into one of them or to the screen that creates one.
 * A tap on a league stores its id, asks for a password if the league has one, and then requests
 * the join information; the reply opens the waiting room together with the password used. When the
 * player has just left a league, entering the screen first opens a popup about it, and closing
 * that popup applies the returned team.
 */
#include "api/GameApi.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "core/GameContext.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/friendleague/FriendLeague.h"
#include "popup/friendleague/PasswordInputPopup.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20399;

// The leagues that are open to the player: look into one, with its password if it has one, or open a new one.
class FriendLeagueListController : public FriendLeagueController, public PasswordInputPopupDelegate {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendLeagueController::init(ctx)) return false;
        list_ = ctx->getSmartPtr<FriendLeagueList>("list");
        if (!list_) return false;
        leaveResult_ = ctx->getSmartPtr<FriendLeagueLeaveResult>("leaveResult");
        // The list keys are put only when there is something to list, and onViewChanged skips the
        // filling under the same condition.
        if (!list_->leagues.empty()) {
            ctx->putInt("existLeagues", 1);
            ctx->putInt("listTag", kListTag);
            ctx->putInt("listPriority", touch_priority::kList);
        }
        ctx->putHandler("createBtnHandler", {this, &FriendLeagueListController::onCreateBtnClick});
        ctx->putHandler("helpBtnHandler", MenuHandler([](Node*) { UIAlertPopup::popup("friendLeagueHelpPopup"); }));
        return true;
    }

    void onEnter() override {
        FriendLeagueController::onEnter();
        // Present only when the reply that opened this screen had a "leaveResult"; it is dropped
        // once the popup closes, so entering again doesn't repeat it.
        if (!leaveResult_) return;
        NodeContext ctx;
        // The comparison goes in as 1 or 0: a returnAp of 0 gives 0, and 300 gives 1.
        ctx.putInt("existReturnAp", leaveResult_->returnAp > 0);
        ctx.putStr("returnAp", KivUtils::addCommas(leaveResult_->returnAp));
        UIAlertPopup::create("friendLeagueOpenCancel", {this, &FriendLeagueListController::onOpenCancelClose}, &ctx);
    }

    void onViewChanged() override {
        if (list_->leagues.empty()) return;
        fillList(findNode(kListTag), list_->leagues, [this](const auto& league) { return makeSlot(*league); });
    }

    // Called by the password popup. The league is the one stored in selectedLeagueId_ before the
    // popup opened.
    void onPasswordInput(const std::string& text) override {
        inputPassword_ = text;
        requestJoinInfo();
    }

private:
    void onOpenCancelClose() {
        Popup::hideTopMost();
        // The exchange empties leaveResult_ while taking it, so a second call can't apply an old
        // team over a newer one.
        if (const auto leave = std::exchange(leaveResult_, nullptr))
            GameContext::getInstance()->updateTeam(leave->team);
    }

    Node* makeSlot(const FriendLeague& league) {
        NodeContext ctx;
        ctx.putInt("friendLeagueId", league.friendLeagueId);
        ctx.putStr("title", league.title);
        ctx.putStr("category", league.typeCategory);
        ctx.putStr("teamCnt", std::to_string(league.teamCnt));
        // A league without a creator still gets both keys, as empty strings.
        ctx.putStr("creatorTeamName", league.creator ? league.creator->teamName : std::string());
        ctx.putStr("creatorBadgeCode", league.creator ? league.creator->badgeCode : std::string());
        ctx.putInt("isStarted", league.started);
        ctx.putInt("hasPassword", league.hasPassword);
        ctx.putHandler("joinBtnHandler", {this, &FriendLeagueListController::onJoinBtnClick});
        return UIManager::sharedManager()->getNode("friendLeagueListSlot", &ctx);
    }

    void onJoinBtnClick(Node* sender) {
        // The tag is the league's id, and 0 counts as no league.
        if (!sender || sender->getTag() == 0) return;
        selectedLeagueId_ = sender->getTag();
        if (list_->hasPassword(selectedLeagueId_)) {
            PasswordInputPopup::create(this);
            return;
        }
        // Without this, a password typed for an earlier league would be sent along for one that
        // has none.
        inputPassword_.clear();
        requestJoinInfo();
    }

    void requestJoinInfo() {
        GameApi::getFriendLeagueJoinInfo(selectedLeagueId_, inputPassword_,
                                         stateCallback({this, &FriendLeagueListController::processJoinInfo}))
            .send();
    }

    void processJoinInfo(const JSONNode& reply) {
        NodeContext ctx;
        // The whole reply is the wait information here, unlike in changeView, where it sits under
        // "info".
        ctx.putSmartPtr("info", std::make_shared<FriendLeagueWaitInfo>(reply));
        // Handed on so that the waiting room has the password without asking the player again.
        ctx.putStr("inputPassword", inputPassword_);
        showView("friendLeague_Ready", &ctx);
    }

    void onCreateBtnClick() {
        // This call takes a plain callback and not stateCallback, so its failure doesn't touch
        // requested_.
        GameApi::getFriendLeagueCreateInfo({this,
                                            [](const JSONNode& reply) {
                                                NodeContext ctx;
                                                ctx.putSmartPtr("info",
                                                                std::make_shared<FriendLeagueCreateInfo>(reply));
                                                showView("friendLeagueCreate", &ctx);
                                            }})
            .send();
    }

    bool processError(const std::string& resultCode, const JSONNode& errorParams) override {
        // On this screen the code means that the password doesn't open the league, so it gets a
        // popup of its own; the create screen shows a different one for the same code.
        if (resultCode != "INVALID_FRIEND_LEAGUE_PASSWORD")
            return FriendLeagueController::processError(resultCode, errorParams);
        UIAlertPopup::popup("invalidFriendLeaguePasswordPopup");
        return true;
    }

    std::shared_ptr<FriendLeagueList> list_;
    std::shared_ptr<FriendLeagueLeaveResult> leaveResult_;
    // -1 until the first tap on a league.
    int selectedLeagueId_ = -1;
    std::string inputPassword_;
};

const ControllerRegister<FriendLeagueListController> kRegister("FriendLeagueListController");

}  // namespace
}  // namespace dugout
