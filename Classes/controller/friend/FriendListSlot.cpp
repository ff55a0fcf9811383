/*
 * Draws one friend's line and runs its countdown, match, visit and removal. init works out the
 * time left from champEndDate and starts update only while there is some; refresh draws the line
 * from friend_ and remaining_, and update follows the clock until the line changes to its normal
 * layout. The buttons send requests, the removal after a confirmation, and their reply handlers
 * leave for another view, taking the scroll position along.
 */
#include "controller/friend/FriendListSlot.h"

#include "api/GameApi.h"
#include "controller/ScreenController.h"
#include "controller/friend/FriendListController.h"
#include "controller/live/LiveLoadingController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "model/friend/FriendList.h"
#include "util/FriendUtils.h"
#include "util/LayoutUtils.h"

namespace dugout {
namespace {

constexpr std::string_view kRemainTimePattern = "%d : %02d : %02d";

// The list, as a line sees it, is where its grid has been scrolled to.
std::shared_ptr<FriendViewData> viewDataOf(Node* slot, const std::shared_ptr<FriendList>& friendList) {
    // The position is read from the slot's parent, so the slot must still be in the list when this
    // is called.
    return std::make_shared<FriendViewData>(FriendViewData{friendList, "LIST", ScrollPosition(slot->getParent())});
}

}  // namespace

bool FriendListSlot::init(std::shared_ptr<FriendList> friendList, std::shared_ptr<Friend> entry) {
    friendList_ = std::move(friendList);
    friend_ = std::move(entry);
    if (!friendList_ || !friend_) return false;
    // Times are in milliseconds. A champEndDate of 0 gives a negative difference, so a friend
    // without a title also ends at 0 below.
    remaining_ = friend_->champEndDate - GameContext::getInstance()->getTime();
    // A title that ran out while nobody looked no longer counts.
    if (remaining_ < 0) remaining_ = friend_->champEndDate = 0;
    refresh(false);
    if (remaining_ > 0) scheduleUpdate();
    return true;
}

void FriendListSlot::refresh(bool keepPlace) {
    NodeContext ctx;
    FriendUtils::setContext(&ctx, *friend_->team);
    if (!friend_->winStatus.empty()) {
        ctx.putInt("existScore", 1);
        ctx.putStr("winStatus", friend_->winStatus);
        ctx.putIntAsStr("myScore", friend_->myScore);
        ctx.putIntAsStr("friendScore", friend_->friendScore);
        if (!friend_->lastMatchDateStr.empty()) {
            ctx.putInt("existLastMatchDate", 1);
            ctx.putStr("lastMatchDate", friend_->lastMatchDateStr);
        }
    }
    // remaining_ is not negative here, so any value but 0 means a running title, in line with the
    // test that picks the layout below.
    if (remaining_ != 0) {
        ctx.putInt("remainTimeLabelTag", kRemainTimeLabelTag);
        ctx.putStr("remainTime", KivUtils::getRemainTimeStr(remaining_, kRemainTimePattern));
    }
    ctx.putHandler("matchBtnHandler", {this, &FriendListSlot::onMatchBtnClick});
    ctx.putHandler("visitBtnHandler", {this, &FriendListSlot::onVisitBtnClick});
    ctx.putHandler("removeBtnHandler", {this, &FriendListSlot::onRemoveBtnClick});
    const char* definition = remaining_ > 0 ? "friendListSlot_champ" : "friendListSlot_normal";
    if (keepPlace) return rebuildInPlace(this, definition, ctx);
    removeAllChildren();
    UIManager::sharedManager()->apply(this, definition, &ctx);
}

void FriendListSlot::update(float /*dt*/) {
    const int64_t before = remaining_;
    // Taken from the clock and not summed from dt, so a pause between frames cannot make the
    // countdown lag.
    remaining_ = friend_->champEndDate - GameContext::getInstance()->getTime();
    if (remaining_ > 0) {
        // The label changes only when the whole second drops: 61000 to 60984 goes from 61 to 60
        // and sets it, 60984 to 60968 stays at 60 and does not.
        if (remaining_ / 1000 < before / 1000)
            setLabelText(this, kRemainTimeLabelTag, KivUtils::getRemainTimeStr(remaining_, kRemainTimePattern));
        return;
    }
    // Both are zeroed first because refresh picks the layout by remaining_; the message goes last,
    // when the entry no longer carries an end date.
    remaining_ = friend_->champEndDate = 0;
    unscheduleUpdate();
    refresh(true);
    MsgManager::getInstance()->publish(Msg(MsgId::kFriendTimerExpired, 0));
}

int FriendListSlot::teamId() const {
    return friend_->team->teamId;
}

void FriendListSlot::onMatchBtnClick() {
    GameApi::playWithFriend(teamId(), {this, &FriendListSlot::processMatch}).send();
}

void FriendListSlot::processMatch(const JSONNode& reply) {
    GameContext* game = GameContext::getInstance();
    game->updateTeam(std::make_shared<Team>(reply["team"]), true);
    game->setGameTip(reply.getString("gameTip"));
    // returnFromGame reads this back, so it has to be stored before the live view takes over.
    game->setData(viewDataOf(this, friendList_));
    LiveLoadingController::changeView(reply);
}

void FriendListSlot::onVisitBtnClick() {
    GameApi::visitFriend(teamId(), {this, &FriendListSlot::processVisit}).send();
}

void FriendListSlot::processVisit(const JSONNode& reply) {
    NodeContext ctx = readTeamVisit(reply);
    ctx.putSmartPtr("viewData", viewDataOf(this, friendList_));
    ScreenController::showViewAsync("friendTeamInfo", std::move(ctx));
}

void FriendListSlot::onRemoveBtnClick() {
    NodeContext ctx;
    ctx.putStr("teamName", friend_->team->teamName);
    UIConfirmPopup::popup("deleteFriendConfirm",
                          {this,
                           [this] {
                               GameApi::removeFriend(teamId(), {this, &FriendListSlot::processRemove}).send();
                           }},
                          &ctx);
}

void FriendListSlot::processRemove(const JSONNode& reply) {
    // Open popups go first, so that the alert shown at the end is not closed with them.
    Popup::hideAll();
    auto list = std::make_shared<FriendList>(reply);
    NodeContext ctx;
    ctx.putSmartPtr("friendList", list);
    // Read while the old list still stands, so that the new view can open at the same place.
    ScrollPosition(getParent()).putInto(ctx);
    KivScene::replaceView(UIManager::sharedManager()->getNode("friendList", &ctx));
    UIAlertPopup::popup("deleteFriendAlert");
}

}  // namespace dugout
