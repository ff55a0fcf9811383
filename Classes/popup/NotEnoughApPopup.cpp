/*
 * Offers a way to the shop or back, and publishes a UI event whenever it leaves the scene.
 */
#include "popup/NotEnoughApPopup.h"

#include "kiv/msg/MsgManager.h"
#include "util/Places.h"

namespace dugout {

bool NotEnoughApPopup::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("cancelBtnHandler", {this, &NotEnoughApPopup::onCloseClick});
    ctx.putHandler("okBtnHandler", {this, [this] { openPlace(ShopPlace{"TEAM", this, &Popup::hideAll}); }});
    applyLayout("notEnoughApPopup", &ctx);
    return true;
}

void NotEnoughApPopup::onExit() {
    // Sent here rather than in a button handler, so that each way of closing is covered.
    MsgManager::getInstance()->publish(StrMsg(MsgId::kUIEvent, "hide_not_enough_ap"));
    Popup::onExit();
}

}  // namespace dugout
