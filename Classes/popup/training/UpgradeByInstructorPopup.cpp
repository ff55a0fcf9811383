/*
 * Holds two popups for one upgrade: the first lets the player pay by ticket or cash and sends the
 * request, the second plays out the outcome. The first leaves the reply to the callback it was
 * created with. The second is given the outcome and both states of the player, shows a progress
 * page, and moves on to success or failure when that page reports its end. It finishes by
 * refreshing the status bar and publishing a delayed message, and does not hide itself there.
 */
#include "popup/training/UpgradeByInstructorPopup.h"

#include "api/GameApi.h"
#include "kiv/msg/MsgManager.h"
#include "model/GameConstant.h"
#include "model/TeamPlayer.h"
#include "model/training/GrowthPrices.h"
#include "node/StatusBar.h"

namespace dugout {
namespace {

constexpr int kOkBtnTag = 20317;

}  // namespace

bool UpgradeByInstructorPopup::init(int playerId, std::shared_ptr<InstructorPrice> price, ApiCallback reply) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    playerId_ = playerId;
    price_ = std::move(price);
    reply_ = std::move(reply);
    if (!price_) return false;
    // The cash page is reached at once with a ticketCnt of 0; with 1 or more it comes only after
    // cancelling the free page.
    if (price_->ticketCnt > 0) {
        showFreePage();
    } else {
        showCashPage();
    }
    return true;
}

void UpgradeByInstructorPopup::showFreePage() {
    removeContents();
    NodeContext ctx;
    ctx.putIntAsStr("ticketCnt", price_->ticketCnt);
    ctx.putHandler("okBtnHandler", {this, [this] { upgrade(true); }});
    ctx.putHandler("cancelBtnHandler", {this, &UpgradeByInstructorPopup::showCashPage});
    applyLayout("playerUpgradeConfirm_free", &ctx);
}

void UpgradeByInstructorPopup::showCashPage() {
    removeContents();
    NodeContext ctx;
    ctx.putIntAsStr("cash", price_->cash);
    ctx.putHandler("okBtnHandler", {this, [this] { upgrade(false); }});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("playerUpgradeConfirm_paid", &ctx);
}

void UpgradeByInstructorPopup::upgrade(bool useTicket) {
    // reply_ is passed without being moved from: the popup stays open after sending, so upgrade
    // can run again.
    GameApi::upgradePlayer(playerId_, useTicket, reply_).send();
}

bool UpgradeByInstructorResultPopup::init(bool success, std::shared_ptr<TeamPlayer> oldPlayer,
                                          std::shared_ptr<TeamPlayer> newPlayer) {
    if (!Popup::init(true, 0, 0)) return false;
    success_ = success;
    oldPlayer_ = std::move(oldPlayer);
    newPlayer_ = std::move(newPlayer);
    // The progress page and showOutcome dereference or pass on these players without a check.
    if (!oldPlayer_ || !newPlayer_) return false;
    NodeContext ctx;
    ctx.putPtr("player", oldPlayer_.get());
    ctx.putCallFunc("finishedCall", {this, &UpgradeByInstructorResultPopup::showOutcome});
    applyLayout("upgradeByInstructor_progress", &ctx);
    return true;
}

// Runs as the finishedCall of the progress page. The success page then waits for its OK button,
// while the failure page calls onOkBtnClick by itself at its end.
void UpgradeByInstructorResultPopup::showOutcome() {
    removeContents();
    NodeContext ctx;
    if (success_) {
        ctx.putPtr("oldPlayer", oldPlayer_.get());
        ctx.putPtr("newPlayer", newPlayer_.get());
        ctx.putIntAsStr("upgradeCnt", newPlayer_->upgradeCnt);
        ctx.putIntAsStr("upgradeStat", Player::getUpgradeStat(newPlayer_->playerType));
        ctx.putHandler("okBtnHandler", {this, &UpgradeByInstructorResultPopup::onOkBtnClick});
        ctx.putInt("okBtnTag", kOkBtnTag);
        applyLayout("upgradeByInstructor_success", &ctx);
    } else {
        ctx.putPtr("player", newPlayer_.get());
        ctx.putCallFunc("finishedCall", {this, &UpgradeByInstructorResultPopup::onOkBtnClick});
        applyLayout("upgradeByInstructor_failed", &ctx);
    }
}

void UpgradeByInstructorResultPopup::onOkBtnClick() {
    StatusBar::refreshShared();
    MsgManager::getInstance()->publishDelayMsg(MsgId::kProfilePlayerChanged);
}

void UpgradeByInstructorResultPopup::onBackBtnClick(Node*) {
    // Only the success page is given this tag, so the back button counts as OK there once the
    // button is shown; the other two pages move on by their finishedCall.
    const Node* ok = findNode(kOkBtnTag);
    if (ok && ok->isShown()) onOkBtnClick();
}

}  // namespace dugout
