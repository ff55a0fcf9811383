/*
 * Turns a result code into what the player sees: a popup, or plain text for a general one.
 * showPopup first searches kAlerts, whose entries need nothing but a layout, and then tries the
 * codes whose popups have a class of their own, some of them filled from errorParams. When it
 * returns false nothing has been shown, and describe can supply a text instead. No state is kept
 * between calls.
 */
#include "api/ResultCodes.h"

#include <map>

#include "kiv/popup/UIAlertPopup.h"
#include "model/Item.h"
#include "model/Team.h"
#include "popup/BuyRefillItemPopup.h"
#include "popup/NotEnoughApPopup.h"
#include "popup/NotEnoughCashPopup.h"
#include "popup/ServerMaintenancePopup.h"
#include "popup/UpdateInfoPopup.h"
#include "popup/VeskAuthRequiredConfirm.h"

namespace dugout::ResultCodes {
namespace {

// Result code to popup layout. A code listed here wins over a branch in showPopup, since the table
// is searched first.
constexpr std::pair<std::string_view, const char*> kAlerts[] = {
    {"EXCEED_ROSTER_LIMIT", "exceedRosterLimitPopup"},
    {"EXCEED_UPGRADE_LIMIT", "exceedUpgradeLimitPopup"},
    {"CANNOT_PLAY_BY_ROSTER_LIMIT", "cannotPlayByRosterLimitPopup"},
    {"NOT_EXIST_TEAM_PLAYER", "notExistTeamPlayerPopup"},
    {"ALREADY_RECV_REWARD", "alreadyRecvRewardPopup"},
    {"CANNOT_RECV_REWARD", "cannotRecvRewardPopup"},
    {"INVALID_ROSTER", "invalidRosterPopup"},
    {"NOT_EXIST_CLAN", "notExistClanPopup"},
    {"EXCEED_FRIEND_MATCH_COUNT", "exceedFriendMatchPopup"},
    // Where a screen has no message of its own for it: a league's title, a memo.
    {"FORBIDDEN_WORD", "forbiddenWordPopup"},
};

// Shared by the energy and ticket branches, which differ only in the layout. `team` and `items`
// are required, `ownItems` is optional.
void offerRefill(const char* layout, const JSONNode& params) {
    auto team = std::make_shared<Team>(params["team"]);
    auto items = params["items"].asSharedList<Item>();
    std::map<std::string, int> ownedCounts;
    // Each member's name becomes a key and its value the count: a member "12" with the value 3
    // gives ownedCounts["12"] = 3. Without `ownItems` the map stays empty and the popup still
    // opens.
    if (const auto owned = params.findFilled("ownItems")) {
        for (const JSONNode& entry : *owned) ownedCounts[entry.name()] = entry.asInt();
    }
    BuyRefillItemPopup::create(layout, team, std::move(items), std::move(ownedCounts));
}

}  // namespace

bool showPopup(const std::string& resultCode, const JSONNode& errorParams) {
    for (const auto& [code, layout] : kAlerts) {
        if (code != resultCode) continue;
        UIAlertPopup::popup(layout);
        return true;
    }
    if (resultCode == "NOT_ENOUGH_AP") {
        NotEnoughApPopup::popup();
    } else if (resultCode == "NOT_ENOUGH_CASH") {
        NotEnoughCashPopup::popup();
    } else if (resultCode == "NOT_ENOUGH_ENERGY") {
        offerRefill("energyRefillPopup", errorParams);
    } else if (resultCode == "NOT_ENOUGH_TICKET") {
        offerRefill("ticketRefillPopup", errorParams);
    } else if (resultCode == "SERVER_MAINTENANCE") {
        ServerMaintenancePopup::popup(ServerMaintenanceInfo(errorParams));
    } else if (resultCode == "INVALID_CLIENT_VERSION") {
        UpdateInfoPopup::popup(UpdateInfo(errorParams));
    } else if (resultCode == "VESK_AUTH_REQUIRED") {
        VeskAuthRequiredConfirm::create(errorParams["path"].asString(), errorParams["veskAuthCash"].asInt());
    } else {
        return false;
    }
    return true;
}

std::string describe(const std::string& resultCode, const JSONNode& errorParams) {
    if (resultCode == "VESK_ERROR") {
        return platformErrorHeading(errorParams["type"].asString(), errorParams["errorCode"].asInt()) +
               "Error Msg : " + errorParams["errorMsg"].asString();
    }
    std::string text = "Error : " + resultCode;
    // INVALID_SCRIPT with scriptId 42 gives "Error : INVALID_SCRIPT" and a second line "Script Id
    // : 42"; without the parameter only the first line remains.
    if (resultCode == "INVALID_SCRIPT" && errorParams.has("scriptId")) {
        text += "\nScript Id : " + errorParams["scriptId"].asString();
    }
    return text;
}

// Ends with a line break so that a caller can append the message directly. Type "login" and code 7
// give "TARV 오류 (login)" above "Error Code : 7"; an empty type drops the parentheses.
std::string platformErrorHeading(const std::string& type, int code) {
    const std::string title = type.empty() ? "TARV 오류\n" : "TARV 오류 (" + type + ")\n";
    return title + "Error Code : " + std::to_string(code) + "\n";
}

}  // namespace dugout::ResultCodes
