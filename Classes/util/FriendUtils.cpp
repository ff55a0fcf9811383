#include "util/FriendUtils.h"

#include "kiv/ui/NodeContext.h"
#include "model/friend/FriendTeam.h"

namespace dugout::FriendUtils {
namespace {

// Behind the scroll view that holds the slot, which must see a drag first.
constexpr int kSlotPriority = -127;

}  // namespace

void setContext(NodeContext* ctx, const FriendTeam& team) {
    ctx->putInt("teamId", team.teamId);
    ctx->putStr("teamName", team.teamName);
    ctx->putIntAsStr("grade", team.grade);
    ctx->putStr("badgeCode", team.badgeCode);
    ctx->putStr("lastLoginDate", team.lastLoginDate);
    ctx->putIntAsStr("overall", team.overall);
    ctx->putInt("priority", kSlotPriority);
    ctx->putStr("veskID", team.veskName);
}

}  // namespace dugout::FriendUtils
