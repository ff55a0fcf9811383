/*
 * Pays out rewards for numbers of friends and sends invitations by text message. Each reward is a
 * FriendRewardSlot that redraws itself from reward_. Collecting runs through a fixed chain: the
 * request, processReward, a redraw that plays the collecting, onCollected, the reward popup, and
 * onRewardClosed, which rebuilds the whole view. The controller makes the slots when the view
 * changes and fetches the invitation text on the first press of the SMS button.
 */
#include "api/GameApi.h"
#include "controller/friend/FriendListController.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/scene/KivScene.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/DeviceUtil.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "model/friend/FriendList.h"
#include "popup/CommonRecvRewardPopup.h"

namespace dugout {
namespace {

constexpr int kRewardListTag = 20281;

// A reward for a number of friends, with its collect button.
class FriendRewardSlot : public Node, public ApiCallbackProtocol {
public:
    static FriendRewardSlot* create(std::shared_ptr<FriendList> friendList, std::shared_ptr<FriendReward> reward,
                                    int no) {
        return make<FriendRewardSlot>(std::move(friendList), std::move(reward), no);
    }

    bool init(std::shared_ptr<FriendList> friendList, std::shared_ptr<FriendReward> reward, int no) {
        friendList_ = std::move(friendList);
        reward_ = std::move(reward);
        no_ = no;
        // Both are checked before refresh, which dereferences reward_; the first drawing has no
        // earlier place to keep.
        if (!friendList_ || !reward_) return false;
        refresh(false, false);
        return true;
    }

private:
    // `isNow` plays the collecting, which ends in "finishedCall".
    void refresh(bool isNow, bool keepPlace) {
        // Taken before the layout is applied, so that a redraw can put the slot back where it
        // stood.
        const Vec2 position = getPosition();
        const Vec2 anchor = getAnchorPoint();
        NodeContext ctx;
        ctx.putStr("no", std::to_string(no_));
        ctx.putStr("imgPath", reward_->imgPath);
        ctx.putStr("name", reward_->name);
        ctx.putHandler("recvBtnHandler", {this, &FriendRewardSlot::onRecvBtnClick});
        ctx.putBool("isAvailable", reward_->available);
        ctx.putInt("isReceived", reward_->received ? 1 : 0);
        // The tag is the friend count, the same number that receiveFriendReward gets to name the
        // reward.
        ctx.putInt("tag", reward_->friendCnt);
        ctx.putInt("isNow", isNow ? 1 : 0);
        ctx.putCallFunc("finishedCall", {this, &FriendRewardSlot::onCollected});
        removeAllChildren();
        UIManager::sharedManager()->apply(this, "friendInvite_rewardSlot", &ctx);
        if (keepPlace) {
            setPosition(position);
            setAnchorPoint(anchor);
        }
    }

    void onRecvBtnClick() {
        if (!reward_->available) return;
        GameApi::receiveFriendReward(reward_->friendCnt, {this, &FriendRewardSlot::processReward}).send();
    }

    void processReward(const JSONNode& reply) {
        // These three are kept until onCollected, since the reward popup opens only after the
        // collecting has been played.
        collectedReward_ = std::make_shared<Reward>(reply["reward"]);
        team_ = std::make_shared<Team>(reply["team"]);
        roster_ = std::make_shared<TeamRoster>(reply["roster"]);
        // The flags change before the redraw, which reads them: the layout then gets isAvailable
        // false, isReceived 1 and isNow 1.
        reward_->available = false;
        reward_->received = true;
        refresh(true, true);
        // Nothing is to be touched while the stamp lands.
        Popup::create(false, 0, 0);
    }

    void onCollected() {
        // Takes down the popup that processReward put up, which has to be the topmost one at this
        // point.
        Popup::hideTopMost();
        CommonRecvRewardPopup::create("FRIEND_REWARD", team_, roster_, collectedReward_,
                                      {this, &FriendRewardSlot::onRewardClosed}, 1);
    }

    void onRewardClosed() {
        NodeContext ctx;
        ctx.putSmartPtr("friendList", friendList_);
        // The new view gets the same friendList_, whose reward object is already marked as
        // received, so the list is not fetched again.
        KivScene::replaceView(UIManager::sharedManager()->getNode("friendInvite", &ctx));
    }

    std::shared_ptr<FriendList> friendList_;
    std::shared_ptr<FriendReward> reward_;
    int no_ = 0;
    std::shared_ptr<Reward> collectedReward_;
    std::shared_ptr<Team> team_;
    std::shared_ptr<TeamRoster> roster_;
};

// Invites by text message, and pays for the friends that the player has made.
class FriendInviteController : public FriendCommonController {
public:
    bool init(NodeContext* ctx) override {
        if (!FriendCommonController::init(ctx)) return false;
        inviteLoaded_ = false;
        ctx->putInt("listTag", kRewardListTag);
        ctx->putHandler("smsBtnHandler", {this, &FriendInviteController::onSmsBtnClick});
        return true;
    }

    void onViewChanged() override {
        // The first slot gets number 1. The counter is captured by reference, so the slots must be
        // made before this method ends.
        int no = 0;
        fillList(findNode(kRewardListTag), friendList_->rewards,
                 [this, &no](const auto& reward) { return FriendRewardSlot::create(friendList_, reward, ++no); });
        updateChampBadgeNum();
    }

protected:
    // An empty view makes chooseView decide afresh on the way back.
    std::string getView() const override { return {}; }

private:
    void onSmsBtnClick() {
        if (inviteLoaded_) return sendInvite();
        GameApi::getInviteInfo({this,
                                [this](const JSONNode& reply) {
                                    // Set before sendInvite, which refuses to run without it;
                                    // later presses then reuse the text without a request.
                                    inviteLoaded_ = true;
                                    smsInviteMsg_ = reply.getString("smsInviteMsg");
                                    sendInvite();
                                }})
            .send();
    }

    void sendInvite() {
        if (!inviteLoaded_ || smsInviteMsg_.empty()) return;
        if (!DeviceUtil::canSendSms()) {
            UIAlertPopup::popup("unsupportSmsErrorPopup");
            return;
        }
        DeviceUtil::sendSms(smsInviteMsg_);
    }

    bool inviteLoaded_ = false;
    std::string smsInviteMsg_;
};

const ControllerRegister<FriendInviteController> kRegister("FriendInviteController");

}  // namespace
}  // namespace dugout
