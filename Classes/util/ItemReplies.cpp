/*
 * Handles the server's answers about items: a success replaces the current team and may show a
 * message, while a refusal is looked up in a table of codes and popups. Both paths close the open
 * popups before showing their own, because the other order would close the new one too.
 */
#include "util/ItemReplies.h"

#include "core/GameContext.h"
#include "engine/file/JSONNode.h"
#include "kiv/popup/UIAlertPopup.h"
#include "model/Team.h"

namespace dugout {
namespace {

struct BuyError {
    const char* code;
    const char* popup;
    const char* numberKey;
};

// The number key serves twice, as the name of the parameter in the reply and as the context key of
// the popup. A null key means that the popup takes no number.
constexpr BuyError kBuyErrors[] = {
    {"EXCEED_EXTEND_ROSTER", "exceedExtendRosterPopup", "maxCnt"},
    {"DUPLICATE_TEAM_BADGE", "duplicateTeamBadgePopup", nullptr},
    {"EXCEED_MAX_TEAM_ITEM_CNT", "exceedMaxTeamItemPopup", "maxCnt"},
    {"CANNOT_EXTEND_MAX_ENERGY", "cannotExtendMaxEnergyPopup", "limitDays"},
};

}  // namespace

void processItemBuy(const JSONNode& data) {
    const auto team = std::make_shared<Team>(data["team"]);
    const bool hasMsg = data.getString("itemResultType") == "MSG";
    NodeContext ctx;
    if (hasMsg) ctx.putStr("msg", data["result"].asString());

    GameContext::getInstance()->updateTeam(team, false);
    Popup::hideAll();
    if (hasMsg) UIAlertPopup::popup("itemResultMsgPopup", &ctx);
}

bool processItemBuyError(const std::string& code, const JSONNode& params) {
    Popup::hideAll();
    for (const BuyError& error : kBuyErrors) {
        if (code != error.code) continue;
        NodeContext ctx;
        if (error.numberKey) ctx.putIntAsStr(error.numberKey, params[error.numberKey].asInt());
        UIAlertPopup::popup(error.popup, &ctx);
        return true;
    }
    return false;
}

}  // namespace dugout
