#pragma once

namespace dugout {

class NodeContext;
struct FriendTeam;

}  // namespace dugout

namespace dugout::FriendUtils {

// What every slot that lists somebody's team starts from.
void setContext(NodeContext* ctx, const FriendTeam& team);

}  // namespace dugout::FriendUtils
