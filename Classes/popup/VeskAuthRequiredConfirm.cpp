/*
 * Shows the path and the cash offered for linking an account, and stores that amount in
 * GameContext, where it outlasts the popup.
 */
#include "popup/VeskAuthRequiredConfirm.h"

#include "core/GameContext.h"

namespace dugout {

bool VeskAuthRequiredConfirm::init(const std::string& path, int veskAuthCash) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    GameContext::getInstance()->setVeskAuthCash(veskAuthCash);
    NodeContext ctx;
    ctx.putStr("path", path);
    ctx.putIntAsStr("veskAuthCash", veskAuthCash);
    ctx.putHandler("cancelBtnHandler", {this, &VeskAuthRequiredConfirm::onCloseClick});
    applyLayout("veskAuthRequiredConfirm", &ctx);
    return true;
}

}  // namespace dugout
