#include "controller/market/ShopController.h"

#include "core/GameContext.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/Team.h"

namespace dugout {

void ShopController::staticProcessBuy(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const bool hasMsg = data.getString("itemResultType") == "MSG";
    NodeContext ctx;
    if (hasMsg) ctx.putStr("msg", data["result"].asString());

    GameContext::getInstance()->updateTeam(team, false);
    Popup::hideAll();
    if (hasMsg) UIAlertPopup::popup("itemResultMsgPopup", &ctx);
}

}  // namespace dugout
