/*
 * Shows an error text through the common popup's layout and adds a retry button to it. Retry sends
 * kRetry whatever isQuit_ says; closing the popup follows isQuit_.
 */
#include "popup/UnknownErrorPopup.h"

#include "kiv/msg/Msg.h"
#include "popup/PopupParts.h"

namespace dugout {

bool UnknownErrorPopup::init(const std::string& msg, bool isQuit) {
    if (!Popup::init(true, 0, kHighBand)) return false;
    isQuit_ = isQuit;
    NodeContext ctx;
    ctx.putHandler("retryBtnHandler", {this, [this] { hideWithMsg(this, MsgId::kRetry); }});
    show(msg, isQuit, ctx);
    return true;
}

void UnknownErrorPopup::onCloseClick(Node*) {
    quitOrRetry(this, isQuit_);
}

}  // namespace dugout
