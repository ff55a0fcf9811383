/*
 * Fills two tabs of friend requests, received and sent, from friendList_->requests. A shared base
 * turns the requests into rows and leaves the answering buttons to each tab. A tapped button
 * carries a team id in its tag, which is stored in selectedTeamId_ for the steps that get no
 * sender, such as a confirm popup or an error reply. A successful reply reloads the requests first
 * and redraws after, and on the received tab the redraw also brings the badge count in line.
 */
#include "api/GameApi.h"
#include "controller/friend/FriendListController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/MainInfo.h"
#include "model/friend/FriendList.h"
#include "util/FriendUtils.h"

namespace dugout {
namespace {

// A tab of requests, each line with the requesting or requested team.
class FriendReqListController : public FriendCommonController {
public:
    // A rebuilt view starts at the remembered scrollPos_, while the reply handlers pass the
    // position the list has at that moment.
    void onViewChanged() override { updateList(scrollPos_); }

protected:
    virtual void putSlotHandlers(NodeContext& ctx) = 0;

    // Each row gets a context of its own, so nothing carries over from the row before. Every
    // request must have a team, because setContext takes it by reference.
    NodeList makeSlots() override {
        return makeRows(friendList_->requests, [this](const auto& request) {
            NodeContext ctx;
            FriendUtils::setContext(&ctx, *request->team);
            ctx.putStr("date", request->date);
            ctx.putHandler("visitBtnHandler", {this, &FriendReqListController::visitTeam});
            putSlotHandlers(ctx);
            return UIManager::sharedManager()->getNode("friendListSlot_request", &ctx);
        });
    }

    // The button's tag is the team's id.
    int select(Node* sender) { return selectedTeamId_ = sender ? sender->getTag() : 0; }

    // Set by select() and kept until the next tap; 0 stands for a tap without a sender.
    int selectedTeamId_ = 0;
};

// What other teams have asked of the player. It keeps the main screen's request badge.
class RecvFriendReqListController : public FriendReqListController {
public:
    bool processError(const std::string& resultCode, const JSONNode& errorParams) override {
        // The base goes first, and the clean-up below runs only for codes that it reports as
        // handled.
        if (!FriendCommonController::processError(resultCode, errorParams)) return false;
        if (resultCode == "ALREADY_FRIEND" || resultCode == "NOT_EXIST_FRIEND_REQUEST") {
            // The request was stale: it goes, and the friends are fetched again on the next visit of the list.
            std::erase_if(friendList_->requests,
                          [this](const auto& request) { return request->team->teamId == selectedTeamId_; });
            // With requests from teams 17, 42 and 58 and 42 selected, 17 and 58 stay, and the
            // redraw takes the badge from 3 to 2.
            friendList_->outdated = true;
            updateList(getListScrollPos());
        }
        return true;
    }

protected:
    std::string getView() const override { return "RECV_REQ"; }

    // Both tabs use the same row layout and the same "removeBtnHandler" key: here it denies a
    // request, on the sent tab it takes one back.
    void putSlotHandlers(NodeContext& ctx) override {
        ctx.putInt("isRecv", 1);
        ctx.putHandler("acceptBtnHandler", {this, &RecvFriendReqListController::onAcceptBtnClick});
        ctx.putHandler("removeBtnHandler", {this, &RecvFriendReqListController::onDenyBtnClick});
    }

    // Virtual, so redraws started by the base class reach the badge too.
    void updateList(ScrollPosition position) override {
        FriendReqListController::updateList(position);
        updateBadge();
    }

private:
    void onAcceptBtnClick(Node* sender) {
        GameApi::acceptFriendRequest(select(sender), {this, &RecvFriendReqListController::processAccept,
                                                      &RecvFriendReqListController::processError})
            .send();
    }

    void processAccept(const JSONNode& reply) {
        friendList_->loadRecvReqs(reply);
        updateList(getListScrollPos());
        // The same reply also holds the friends, so the count on the label is right without
        // another call.
        friendList_->loadFriends(reply);
        setText(kFriendCntLabelTag, std::to_string(friendList_->friends.size()));
        UIAlertPopup::popup("friendAlert");
    }

    void onDenyBtnClick(Node* sender) {
        GameApi::denyFriendRequest(select(sender), {this, &RecvFriendReqListController::processDeny,
                                                    &RecvFriendReqListController::processError})
            .send();
    }

    void processDeny(const JSONNode& reply) {
        friendList_->loadRecvReqs(reply);
        updateList(getListScrollPos());
    }

    void updateBadge() {
        GameContext* game = GameContext::getInstance();
        const auto info = game->getMainInfo();
        const int count = static_cast<int>(friendList_->requests.size());
        // Stops here when the count is unchanged, so that a mere redraw publishes no message. The
        // new count is stored before publishing, so a listener that reads it gets the current one.
        if (!info || info->friendReqBadgeNum == count) return;
        info->friendReqBadgeNum = count;
        game->setMainInfo(info);
        MsgManager::getInstance()->publish(StrMsg(MsgId::kBadgeChanged, "friendReq"));
    }
};

// What the player has asked of other teams, each of which can be taken back.
class SendFriendReqListController : public FriendReqListController {
protected:
    std::string getView() const override { return "SEND_REQ"; }

    void putSlotHandlers(NodeContext& ctx) override {
        ctx.putHandler("removeBtnHandler", {this, &SendFriendReqListController::onCancelBtnClick});
    }

private:
    void onCancelBtnClick(Node* sender) {
        select(sender);
        // The confirm callback gets no sender, so it relies on the id selected just before the
        // popup opened.
        UIConfirmPopup::popup("cancelFriendRequestConfirm", {this, [this] {
                                                                 Popup::hideAll();
                                                                 GameApi::cancelFriendRequest(
                                                                     selectedTeamId_,
                                                                     {this, &SendFriendReqListController::processCancel,
                                                                      &SendFriendReqListController::processError})
                                                                     .send();
                                                             }});
    }

    void processCancel(const JSONNode& reply) {
        friendList_->loadSendReqs(reply);
        updateList(getListScrollPos());
        UIAlertPopup::popup("cancelFriendRequestAlert");
    }
};

const ControllerRegister<RecvFriendReqListController> kRegisterRecv("RecvFriendReqListController");
const ControllerRegister<SendFriendReqListController> kRegisterSend("SendFriendReqListController");

}  // namespace
}  // namespace dugout
