/*
 * Reports a failed connection and passes the player's answer on: the retry button closes with
 * kRetry, while OK takes the same path as the back button, where isQuit_ decides between quitting
 * and retrying.
 */
#include "popup/ServerErrorPopup.h"

#include "kiv/msg/Msg.h"
#include "popup/PopupParts.h"

namespace dugout {

bool ServerErrorPopup::init(bool isQuit, bool isVeskError) {
    if (!Popup::init(true, 0, kHighBand)) return false;
    // Kept because the choice is made after init has returned.
    isQuit_ = isQuit;
    NodeContext ctx;
    ctx.putBool("isQuit", isQuit);
    ctx.putBool("isVeskError", isVeskError);
    ctx.putHandler("okBtnHandler", {this, &ServerErrorPopup::onBackBtnClick});
    ctx.putHandler("retryBtnHandler", {this, [this] { hideWithMsg(this, MsgId::kRetry); }});
    applyLayout("qorTitle.serverErrorPopup", &ctx);
    return true;
}

void ServerErrorPopup::onBackBtnClick(Node*) {
    quitOrRetry(this, isQuit_);
}

}  // namespace dugout
