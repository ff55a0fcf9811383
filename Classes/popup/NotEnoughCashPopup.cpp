/*
 * Shows a notice whose one handler closes it; the back button closes it too.
 */
#include "popup/NotEnoughCashPopup.h"

namespace dugout {

bool NotEnoughCashPopup::init() {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    NodeContext ctx;
    ctx.putHandler("cancelBtnHandler", {this, &NotEnoughCashPopup::onCloseClick});
    applyLayout("notEnoughCashPopup", &ctx);
    return true;
}

}  // namespace dugout
