#pragma once

#include <string>

namespace dugout {

class JSONNode;
class NodeContext;
struct FriendTeam;

}  // namespace dugout

namespace dugout::FriendUtils {

// What every slot that lists somebody's team starts from.
void setContext(NodeContext* ctx, const FriendTeam& team);

// The alert for a friend request that the server refused, wherever one was sent from. False for any other code.
bool showRequestError(const std::string& resultCode);

// The "uid" of each of the platform's "friend_list", each followed by a comma; empty without any.
std::string joinPlatformUids(const JSONNode& reply);

}  // namespace dugout::FriendUtils
