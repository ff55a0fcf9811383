/*
 * Holds what the friend tabs have in common and the list of friends itself. Moving between tabs
 * passes a shared FriendList along: a tab button either shows the next view at once or sends a
 * request whose reply goes into friendList_ before showTab puts it into the new context. Views
 * entered through changeView get their layout from chooseView. Visits and matches leave a
 * FriendViewData behind, which records the tab and the scroll position for the way back.
 * Subclasses supply makeSlots and getView, and updateList draws the rows they return.
 */
#include "controller/friend/FriendListController.h"

#include "api/GameApi.h"
#include "controller/friend/FriendListSlot.h"
#include "controller/friendleague/FriendLeagueController.h"
#include "controller/team/OtherTeamRosterController.h"
#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/GameConstant.h"
#include "model/MainInfo.h"
#include "model/friend/FriendList.h"
#include "popup/TutorialPopup.h"
#include "util/FriendUtils.h"

namespace dugout {
namespace {

const ControllerRegister<FriendListController> kRegister("FriendListController");

bool hasAvailableReward(const FriendList& list) {
    for (const auto& reward : list.rewards) {
        if (reward->available) return true;
    }
    return false;
}

}  // namespace

// The common base

bool FriendCommonController::init(NodeContext* ctx) {
    // The tab handlers and the lines below dereference friendList_, so a context without it ends
    // init here.
    friendList_ = ctx->getSmartPtr<FriendList>("friendList");
    if (!friendList_) return false;
    inviteMode_ = false;
    scrollPos_ = ScrollPosition(*ctx);

    const GameContext* game = GameContext::getInstance();
    ctx->putIntAsStr("friendCnt", std::ssize(friendList_->friends));
    ctx->putIntAsStr("maxFriendCnt", GameConstant::maxFriend);
    ctx->putInt("friendCntLabelTag", kFriendCntLabelTag);
    ctx->putInt("listContainerTag", kListContainerTag);
    ctx->putInt("emptyTag", kEmptyTag);
    ctx->putInt("isEventHidden", game->isEventVisible() ? 0 : 1);
    ctx->putHandler("helpBtnHandler", MenuHandler([](Node* sender) { TutorialPopup::create(sender, false); }));

    putBtnHandler("listTabBtn", {this, [this] {
                                     // Set before goToList, because showList reads the choice
                                     // again when the list first has to be fetched.
                                     inviteMode_ = false;
                                     goToList();
                                 }});
    putBtnHandler("inviteTabBtn", {this, [this] {
                                       // Checked at the press as well, since the flag put above
                                       // only describes the moment the view was built.
                                       if (!GameContext::getInstance()->isEventVisible()) return;
                                       inviteMode_ = true;
                                       goToList();
                                   }});
    putBtnHandler("addTabBtn", &FriendCommonController::showAddTab);
    putBtnHandler("recvReqTabBtn",
                  {this, [this] {
                       GameApi::getRecvFriendRequests(
                           false, {this, &FriendCommonController::showRecvReqs, &FriendCommonController::processError})
                           .send();
                   }});
    putBtnHandler("sendReqTabBtn", {this, [this] {
                                        GameApi::getSendFriendRequests({this, &FriendCommonController::showSendReqs,
                                                                        &FriendCommonController::processError})
                                            .send();
                                    }});
    putBtnHandler("mbFriendLeagueBtn",
                  {this, [this] {
                       GameApi::getFriendLeague({this, &FriendLeagueController::changeView}).send();
                   }});

    useMainBack();
    NodeContext menu;
    menu.putInt("isFriendLeagueAvailable", game->isFriendLeagueAvailable() ? 1 : 0);
    useCenterButtons("friendMenu", std::move(menu));
    return true;
}

// Returns true once a code has been dealt with and false for codes it does not know, which leaves
// them to the caller. The errors shared by friend requests are tried first.
bool FriendCommonController::processError(const std::string& resultCode, const JSONNode& errorParams) {
    if (FriendUtils::showRequestError(resultCode)) return true;
    if (resultCode == "NOT_EXIST_FRIEND_REQUEST") {
        UIAlertPopup::popup("friendErrorAlert");
        return true;
    }
    if (resultCode == "EXCEED_FRIEND_LIMIT") {
        // EXCEED_FRIEND_LIMIT covers two cases, told apart by myLimit: true gives
        // exceedFriendAlert, false the general friendErrorAlert.
        UIAlertPopup::popup(errorParams.getBool("myLimit") ? "exceedFriendAlert" : "friendErrorAlert");
        return true;
    }
    return false;
}

void FriendCommonController::updateList(ScrollPosition position) {
    Node* container = findNode(kListContainerTag);
    if (!container) return;
    // The rows are made anew on each call, and the empty notice below follows from how many were
    // made.
    const NodeList rows = makeSlots();
    setRows(container, rows);
    setNodeVisible(kEmptyTag, rows.empty());
    // Scrolling comes last, once the new rows are in the container; an empty position skips it.
    if (position) position.restore(container);
}

ScrollPosition FriendCommonController::getListScrollPos() {
    return ScrollPosition(findNode(kListContainerTag));
}

void FriendCommonController::updateChampBadgeNum() {
    GameContext* game = GameContext::getInstance();
    const auto info = game->getMainInfo();
    const int champ = friendList_->getChampCnt();
    // An unchanged count stops here, so calling this after each view change publishes nothing
    // needless. With 2 stored and 2 counted it returns; with 1 counted it stores 1 and publishes.
    if (!info || info->champBadgeNum == champ) return;
    info->champBadgeNum = champ;
    game->setMainInfo(info);
    MsgManager::getInstance()->publish(StrMsg(MsgId::kBadgeChanged, "champ"));
}

void FriendCommonController::visitTeam(Node* sender) {
    // A tag below 1 is taken as no team id and sends nothing.
    if (!sender || sender->getTag() < 1) return;
    GameApi::getTeamInfo(sender->getTag(), {this, &FriendCommonController::showTeam}).send();
}

void FriendCommonController::showTeam(const JSONNode& reply) {
    NodeContext ctx = readTeamVisit(reply);
    ctx.putSmartPtr("viewData",
                    std::make_shared<FriendViewData>(FriendViewData{friendList_, getView(), getListScrollPos()}));
    showViewAsync("friendTeamInfo", std::move(ctx));
}

void FriendCommonController::removeTeam(int teamId) {
    std::erase_if(friendList_->teams, [teamId](const auto& team) { return team->teamId == teamId; });
    // The position is read as the argument, before updateList replaces the rows.
    updateList(getListScrollPos());
}

void FriendCommonController::goToList() {
    // An outdated list is fetched anew and the tab opens from showList; otherwise the one in hand
    // is shown without a request.
    if (friendList_->outdated) {
        GameApi::getFriends({this, &FriendCommonController::showList, &FriendCommonController::processError}).send();
        return;
    }
    showTab(inviteMode_ ? "friendInvite" : "friendList");
}

void FriendCommonController::showList(const JSONNode& reply) {
    friendList_ = std::make_shared<FriendList>(reply);
    showTab(inviteMode_ ? "friendInvite" : "friendList");
}

void FriendCommonController::showAddTab() {
    // Recommendations are fetched only if the list enables them; otherwise friendAdd opens with
    // the teams already held.
    if (!friendList_->recommendEnabled) return showTab("friendAdd");
    GameApi::getRecommendFriends({this, &FriendCommonController::showAdd, &FriendCommonController::processError})
        .send();
}

void FriendCommonController::showAdd(const JSONNode& reply) {
    friendList_->loadRecommendFriends(reply);
    showTab("friendAdd");
}

void FriendCommonController::showRecvReqs(const JSONNode& reply) {
    friendList_->loadRecvReqs(reply);
    showTab("recvFriendReqList");
}

void FriendCommonController::showSendReqs(const JSONNode& reply) {
    friendList_->loadSendReqs(reply);
    showTab("sendFriendReqList");
}

void FriendCommonController::showTab(const std::string& definition) {
    NodeContext ctx;
    ctx.putSmartPtr("friendList", friendList_);
    showView(definition, &ctx);
}

// The list of friends

void FriendListController::changeView(const JSONNode& reply) {
    // A blank FriendViewData has an empty view, which makes chooseView decide.
    changeView(reply, std::make_shared<FriendViewData>());
}

void FriendListController::changeView(const JSONNode& reply, const std::shared_ptr<FriendViewData>& viewData) {
    // A null viewData is replaced here because the next overload dereferences it.
    changeView(std::make_shared<FriendList>(reply), viewData ? viewData : std::make_shared<FriendViewData>());
}

void FriendListController::changeView(const std::shared_ptr<FriendList>& list,
                                      const std::shared_ptr<FriendViewData>& viewData) {
    NodeContext ctx;
    ctx.putSmartPtr("friendList", list);
    viewData->scrollPos.putInto(ctx);
    showViewAsync(chooseView(*list, viewData->view), std::move(ctx));
}

void FriendListController::returnFromGame(const JSONNode& reply) {
    GameContext* game = GameContext::getInstance();
    auto viewData = game->getData<FriendViewData>();
    // Reset only after the data has been taken out, as the local pointer keeps it alive for
    // changeView.
    game->resetData();
    changeView(reply, viewData);
}

// Three view names have their own layout, and any other non-empty one gives friendList. An empty
// view leads to the invitations only with a visible event, a champion count of 0 and some rewards.
// If none of these is available yet and the limit were 30, 29 friends would lead to friendInvite
// and 30 to friendList.
std::string FriendListController::chooseView(const FriendList& list, const std::string& view) {
    if (view == "ADD") return "friendAdd";
    if (view == "SEND_REQ") return "sendFriendReqList";
    if (view == "RECV_REQ") return "recvFriendReqList";
    if (!view.empty()) return "friendList";
    // Entering afresh: the invitations, while there is a reward to collect or still room for friends to earn one.
    const bool invite = GameContext::getInstance()->isEventVisible() && list.getChampCnt() == 0 &&
                        !list.rewards.empty() &&
                        (hasAvailableReward(list) || std::ssize(list.friends) < GameConstant::maxFriend);
    return invite ? "friendInvite" : "friendList";
}

bool FriendListController::init(NodeContext* ctx) {
    if (!FriendCommonController::init(ctx)) return false;
    listenTo({MsgId::kFriendTimerExpired});
    return true;
}

void FriendListController::onViewChanged() {
    updateList(scrollPos_);
    updateChampBadgeNum();
}

void FriendListController::onMsg(const Msg& msg) {
    FriendCommonController::onMsg(msg);
    // A slot publishes this when its title time runs out, so the badge is counted again.
    if (msg.id == MsgId::kFriendTimerExpired) updateChampBadgeNum();
}

NodeList FriendListController::makeSlots() {
    return makeRows(friendList_->friends,
                    [this](const auto& entry) -> Node* { return FriendListSlot::create(friendList_, entry); });
}

}  // namespace dugout
