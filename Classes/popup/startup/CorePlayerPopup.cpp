/*
 * Shows a player in two steps: an appearance layout, whose finished call leads to showResult, and
 * then a result layout with an OK button. OK hides the popup and calls onClosed_.
 */
#include "popup/startup/CorePlayerPopup.h"

#include "model/Player.h"
#include "popup/PopupParts.h"

namespace dugout {
namespace {

constexpr int kOkBtnTag = 20316;

}  // namespace

bool CorePlayerPopup::init(std::shared_ptr<Player> player, CallFunc onClosed) {
    if (!player || !Popup::init(true)) return false;
    player_ = std::move(player);
    onClosed_ = std::move(onClosed);
    NodeContext ctx;
    putFinishedCall(ctx, {this, &CorePlayerPopup::showResult});
    ctx.putPtr("player", player_.get());
    applyLayout("qor.playerGetPopup_appear_special", &ctx);
    return true;
}

void CorePlayerPopup::showResult() {
    removeContents();
    NodeContext ctx;
    ctx.putInt("okBtnTag", kOkBtnTag);
    ctx.putHandler("okBtnHandler", {this, &CorePlayerPopup::onOkClick});
    ctx.putPtr("player", player_.get());
    ctx.putInt("isLockDisabled", 1);
    applyLayout("qor.playerGetPopup_result_new", &ctx);
}

void CorePlayerPopup::onOkClick() {
    hide();
    onClosed_();
}

// Back acts as OK once that button is shown. During the appearance there is no such button yet, so
// back does nothing.
void CorePlayerPopup::onBackBtnClick(Node*) {
    if (const Node* ok = findNode(kOkBtnTag); ok && ok->isShown()) onOkClick();
}

}  // namespace dugout
