#include "popup/NotEnoughApPopup.h"

#include "api/GameApi.h"
#include "controller/market/ShopController.h"
#include "kiv/msg/MsgManager.h"

namespace dugout {

bool NotEnoughApPopup::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("cancelBtnHandler", {this, &NotEnoughApPopup::onCloseClick});
    ctx.putHandler("okBtnHandler", {this, [this] { GameApi::getShop({this, &NotEnoughApPopup::process}).send(); }});
    applyLayout("notEnoughApPopup", &ctx);
    return true;
}

void NotEnoughApPopup::process(const JSONNode& data) {
    ShopController::changeView(data, "TEAM");
    Popup::hideAll();
}

void NotEnoughApPopup::onExit() {
    MsgManager::getInstance()->publish(StrMsg(MsgId::kUIEvent, "hide_not_enough_ap"));
    Popup::onExit();
}

}  // namespace dugout
