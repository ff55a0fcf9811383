/*
 * Lists the waiting gifts and receives them through the server, singly or all together. Both
 * requests name this popup as their callback, so process handles either reply: it takes the new
 * gift list, shows the receipt and rebuilds the rows. updateList is the one place that brings the
 * list, the empty notice, the receive-all button and the menu badge in line with gifts_.
 */
#include "popup/main/GiftBoxPopup.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "engine/input/MenuItem.h"
#include "kiv/ui/UIManager.h"
#include "kiv/util/KivUtils.h"
#include "model/GameConstant.h"
#include "model/Reward.h"
#include "model/Team.h"
#include "model/TeamRoster.h"
#include "node/MenuBarBadge.h"
#include "popup/CommonRecvRewardPopup.h"
#include "popup/PopupParts.h"

namespace dugout {
namespace {

constexpr int kListContainerTag = 20284;
// Negative, since the slots' buttons are tagged with the ids of their gifts.
constexpr int kEmptyTag = -2;
constexpr int kRecvAllBtnTag = -3;

// Times are in milliseconds. 26 hours left are 1560 minutes and show as 1 day 2 hours; 90 minutes
// show as 1 hour 30 minutes. A date already past is clamped to now and shows zero hours and
// minutes.
std::string remainTimeText(int64_t expireDate) {
    const int64_t now = GameContext::getInstance()->getTime();
    const int64_t minutes = (std::max(expireDate, now) - now) / 60'000;
    const int64_t hours = minutes / 60;
    return hours >= 24 ? fmt::format("{}일 {}시간", hours / 24, hours % 24)
                       : fmt::format("{}시간 {}분", hours, minutes % 60);
}

}  // namespace

bool GiftBoxPopup::init(TeamGift::List gifts) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    gifts_ = std::move(gifts);
    NodeContext ctx;
    ctx.putInt("listContainerTag", kListContainerTag);
    ctx.putInt("emptyTag", kEmptyTag);
    ctx.putInt("recvAllBtnTag", kRecvAllBtnTag);
    ctx.putIntAsStr("expireDays", GameConstant::giftExpireDays);
    ctx.putHandler("okBtnHandler", {this, &GiftBoxPopup::hide});
    ctx.putHandler("recvAllBtnHandler", {this, &GiftBoxPopup::onRecvAllBtnClick});
    applyLayout("giftBox", &ctx);
    // There is no earlier scroll position to keep on the first fill.
    updateList({});
    return true;
}

void GiftBoxPopup::updateList(ScrollPosition position) {
    Node* list = findNode(kListContainerTag);
    fillList(list, gifts_, [this](const auto& gift) { return makeSlot(*gift); });
    // The position can be restored only once the new rows are in place.
    position.restore(list);
    if (Node* empty = findNode(kEmptyTag)) empty->setVisible(gifts_.empty());
    if (auto* all = findNode<MenuItem>(kRecvAllBtnTag)) all->setEnabled(!gifts_.empty());
    MenuBarBadge::setNumber("gift", static_cast<int>(gifts_.size()));
}

Node* GiftBoxPopup::makeSlot(const TeamGift& gift) {
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu() + 1);
    ctx.putInt("teamGiftId", gift.teamGiftId);
    const std::vector<std::string> lines = KivUtils::getLines(gift.content);
    // At most two lines of the content are shown; further ones are ignored.
    if (!lines.empty()) ctx.putStr("content1", lines[0]);
    if (lines.size() > 1) ctx.putStr("content2", lines[1]);
    putImagePath(ctx, "existImg", "imgPath", gift.imgPath);
    // An expiry of 0 means that no remaining time is shown.
    if (gift.expireDate != 0) ctx.putStr("remainTime", remainTimeText(gift.expireDate));
    ctx.putHandler("recvBtnHandler", {this, &GiftBoxPopup::onRecvBtnClick});
    return UIManager::sharedManager()->getNode("giftBoxListSlot", &ctx);
}

void GiftBoxPopup::onRecvBtnClick(Node* sender) {
    // The button's tag is the gift's id, which makeSlot handed to the layout as teamGiftId.
    GameApi::receiveGift(sender->getTag(), {this}).send();
}

void GiftBoxPopup::onRecvAllBtnClick() {
    if (!gifts_.empty()) GameApi::receiveAllGifts({this}).send();
}

void GiftBoxPopup::process(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const auto roster = std::make_shared<TeamRoster>(data["roster"]);
    const auto reward = data.getShared<Reward>("reward");
    // The reply's list replaces the old one whole, so no gift has to be searched for and removed
    // here.
    gifts_ = TeamGift::getList(data["gifts"]);

    CommonRecvRewardPopup::create("GIFT", team, roster, reward);
    // The argument is built before updateList runs, so it reads the scroll position while the old
    // rows still stand.
    updateList(ScrollPosition(findNode(kListContainerTag)));
}

}  // namespace dugout
