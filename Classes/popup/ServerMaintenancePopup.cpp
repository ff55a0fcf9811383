/*
 * Shows the maintenance notice that the server sent as JSON, with its date and its description
 * split into lines. OK and the back button share one handler, which ends the game.
 */
#include "popup/ServerMaintenancePopup.h"

#include "kiv/util/KivUtils.h"
#include "popup/PopupParts.h"

namespace dugout {

ServerMaintenanceInfo::ServerMaintenanceInfo(const JSONNode& json)
    : descr(json["descr"].asString()), date(json["date"].asString()) {}

bool ServerMaintenancePopup::init(const ServerMaintenanceInfo& info) {
    if (!Popup::init(true, 0, kHighBand)) return false;
    NodeContext ctx;
    ctx.putStr("date", info.date);
    // The description goes into the context as separate lines, so this must come before
    // applyLayout reads it.
    putDescrLines(ctx, info.descr);
    ctx.putHandler("okBtnHandler", {this, &ServerMaintenancePopup::onBackBtnClick});
    applyLayout("qorTitle.serverMaintenancePopup", &ctx);
    return true;
}

void ServerMaintenancePopup::onBackBtnClick(Node*) {
    KivUtils::quit();
}

}  // namespace dugout
