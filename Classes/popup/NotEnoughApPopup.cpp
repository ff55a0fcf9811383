#include "popup/NotEnoughApPopup.h"

#include "kiv/msg/MsgManager.h"

namespace dugout {

bool NotEnoughApPopup::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("cancelBtnHandler", {this, &NotEnoughApPopup::onCloseClick});
    applyLayout("notEnoughApPopup", &ctx);
    return true;
}

void NotEnoughApPopup::onExit() {
    MsgManager::getInstance()->publish(StrMsg(MsgId::kUIEvent, "hide_not_enough_ap"));
    Popup::onExit();
}

}  // namespace dugout
