/*
 * Turns the server's friend-league state into a screen and gives the league screens their common
 * request handling. changeView reads "dataType", packs the matching model objects into a context
 * and opens the view for it. The flag requested_ ties the rest together: it is set before calls
 * that will replace the screen, cleared by stateCallback when they fail, and checked by onTimerEnd
 * so that a countdown doesn't fetch on top of them.
 */
#include "controller/friendleague/FriendLeagueController.h"

#include "api/GameApi.h"
#include "controller/friend/FriendListController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/popup/Popup.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/friendleague/FriendLeague.h"
#include "node/Countdown.h"

namespace dugout {

void FriendLeagueController::changeView(const JSONNode& reply) {
    if (!reply.has("dataType")) return;
    const std::string dataType = reply["dataType"].asString();
    auto ctx = std::make_shared<NodeContext>();
    std::string view;
    // Stays false for all but a playable league under way, so moving to the list or the waiting
    // room also withdraws the flag set below.
    bool available = false;
    if (dataType == "LIST") {
        ctx->putSmartPtr("list", std::make_shared<FriendLeagueList>(reply));
        if (const auto leave = reply.findFilled("leaveResult"))
            ctx->putSmartPtr("leaveResult", std::make_shared<FriendLeagueLeaveResult>(*leave));
        view = "friendLeagueList";
    } else if (dataType == "WAIT") {
        ctx->putSmartPtr("info", std::make_shared<FriendLeagueWaitInfo>(reply["info"]));
        view = "friendLeague_Ready";
    } else if (dataType == "MAIN") {
        const auto info = std::make_shared<FriendLeagueMainInfo>(reply["info"]);
        ctx->putSmartPtr("info", info);
        // The reward comes with the team and the roster, which the main screen reads only when
        // there is a reward.
        if (const auto reward = reply.findFilled("reward")) {
            ctx->putSmartPtr("reward", std::make_shared<Reward>(*reward));
            ctx->putSmartPtr("team", std::make_shared<Team>(reply["team"]));
            ctx->putSmartPtr("roster", std::make_shared<TeamRoster>(reply["roster"]));
        }
        view = "friendLeague_Main";
        available = info->isPlayable();
    }
    GameContext::getInstance()->setFriendLeagueAvailable(available);
    // An unknown "dataType" leaves view empty: the screen stays, though the availability has been
    // reset to false by then.
    if (!view.empty()) showViewAsync(view, std::move(*ctx));
}

bool FriendLeagueController::init(NodeContext*) {
    requested_ = false;
    // onBackBtnClick is virtual, so a subclass that overrides it gets the tap without registering
    // the button again.
    putBtnHandler("mbBackBtn", &FriendLeagueController::onBackBtnClick);
    return true;
}

// Back to the friend list.
void FriendLeagueController::onBackBtnClick() {
    GameApi::getFriends(&FriendListController::changeView).send();
}

void FriendLeagueController::requestFriendLeague() {
    GameApi::getFriendLeague(stateCallback(&FriendLeagueController::changeView)).send();
}

// The flag is cleared before processError runs, so a countdown can fetch again whatever that
// returns. Success leaves requested_ alone, because the reply is expected to lead to another
// screen.
ApiCallback FriendLeagueController::stateCallback(ApiCallback::Success onSuccess) {
    ApiCallback callback{this, nullptr,
                         [this](const std::string& code, const JSONNode& params) {
                             requested_ = false;
                             return processError(code, params);
                         },
                         [this](int) { requested_ = false; }};
    callback.success = std::move(onSuccess);
    return callback;
}

void FriendLeagueController::setContextForLeague(NodeContext& ctx, const FriendLeague& league) {
    ctx.putStr("category", league.typeCategory);
    ctx.putStr("title", league.title);
    // A league may come without a creator; both keys are then still put, as empty strings.
    ctx.putStr("creatorTeamName", league.creator ? league.creator->teamName : std::string());
    ctx.putStr("creatorBadgeCode", league.creator ? league.creator->badgeCode : std::string());
}

void FriendLeagueController::onSlotTouch(Node* sender) {
    // An empty place has no team id for its tag.
    if (!sender || sender->getTag() <= 0) return;
    const auto team = GameContext::getInstance()->getTeam();
    // If the own team isn't loaded, this check is skipped and the visit goes ahead.
    if (team && sender->getTag() == team->teamId) return;
    requested_ = true;
    GameApi::getTeamInfo(sender->getTag(), stateCallback({this, &FriendLeagueController::processTeamInfo})).send();
}

void FriendLeagueController::processTeamInfo(const JSONNode& reply) {
    NodeContext ctx = readTeamVisit(reply);
    auto viewData = std::make_shared<FriendLeagueViewData>();
    // The subclass adds what it needs for the way back; without an override, dataType stays empty.
    setViewData(*viewData);
    ctx.putSmartPtr("viewData", viewData);
    showViewAsync("friendLeagueTeamInfo", std::move(ctx));
}

void FriendLeagueController::onTimerEnd() {
    if (Popup::getPopupCnt() > 0 || requested_) return;
    // Both the layout's clock and the countdown node can call this for the same deadline. Setting
    // the flag before sending lets the first call through and turns the second away.
    requested_ = true;
    requestFriendLeague();
}

// The layout's clock calls back once, which a popup or a failed request would lose; the countdown node calls again
// once things are quiet.
void FriendLeagueController::watchDeadline(NodeContext& ctx, int64_t endMs) {
    ctx.putPtr<TimeProvider>("timeProvider", GameContext::getInstance());
    ctx.putCallFunc("timerCallback", {this, &FriendLeagueController::onTimerEnd});
    Countdown::attach(this, endMs, {}, {this, &FriendLeagueController::onTimerEnd});
}

// True means the code has been dealt with here by a popup; false leaves it to the caller.
bool FriendLeagueController::processError(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode == "UNSUITABLE_HIGH_OVERALL") {
        NodeContext ctx;
        ctx.putStr("overall", std::to_string(errorParams.getInt("highOverall")));
        UIAlertPopup::popup("friendLeagueOverallLimitPopup", &ctx);
        return true;
    }
    if (resultCode == "ALREADY_FRIEND_LEAGUE_STARTED") {
        UIAlertPopup::popup("friendLeagueOngoingPopup");
        return true;
    }
    if (resultCode == "CANNOT_ACQUIRE_LOCK") {
        UIAlertPopup::popup("friendLeagueRetryAlert");
        return true;
    }
    return false;
}

}  // namespace dugout
