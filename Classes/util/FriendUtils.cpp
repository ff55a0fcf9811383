/*
 * Helpers for the friend screens: one fills a layout context from a team, one turns a refused
 * request into an alert, and one joins the friends' ids from a reply. They share no state and can
 * be called in any order.
 */
#include "util/FriendUtils.h"

#include <map>

#include "engine/file/JSONNode.h"
#include "kiv/layer/TouchPriority.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/NodeContext.h"
#include "model/GameConstant.h"
#include "model/friend/FriendTeam.h"

namespace dugout::FriendUtils {
namespace {

// Behind the scroll view that holds the slot, which must see a drag first.

}  // namespace

void setContext(NodeContext* ctx, const FriendTeam& team) {
    ctx->putInt("teamId", team.teamId);
    ctx->putStr("teamName", team.teamName);
    ctx->putIntAsStr("grade", team.grade);
    ctx->putStr("badgeCode", team.badgeCode);
    ctx->putStr("lastLoginDate", team.lastLoginDate);
    ctx->putIntAsStr("overall", team.overall);
    ctx->putInt("priority", touch_priority::kRow);
    // The key says ID, but the value is the team's veskName.
    ctx->putStr("veskID", team.veskName);
}

bool showRequestError(const std::string& resultCode) {
    static const std::map<std::string, const char*> alerts{{"DUPLICATE_FRIEND_REQUEST", "duplicateFriendRequestAlert"},
                                                           {"ALREADY_FRIEND", "alreadyFriendAlert"},
                                                           {"EXCEED_FRIEND_REQUEST_LIMIT", "exceedFriendRequestAlert"},
                                                           {"CANNOT_SEND_FRIEND_REQUEST", "friendRequestErrorAlert"}};
    const auto alert = alerts.find(resultCode);
    // An unknown code shows nothing and returns false, which leaves the error to the caller.
    if (alert == alerts.end()) return false;
    NodeContext ctx;
    // Put in for all four alerts, whichever is shown.
    ctx.putIntAsStr("maxFriendReq", GameConstant::maxFriendRequest);
    UIAlertPopup::popup(alert->second, &ctx);
    return true;
}

std::string joinPlatformUids(const JSONNode& reply) {
    std::string uids;
    if (const auto friends = reply.findFilled("friend_list")) {
        // Each id is followed by a comma, the last one too: 12 and 34 give "12,34,". A missing or
        // empty list gives an empty string.
        for (const JSONNode& entry : *friends) uids += entry["uid"].asString() + ",";
    }
    return uids;
}

}  // namespace dugout::FriendUtils
