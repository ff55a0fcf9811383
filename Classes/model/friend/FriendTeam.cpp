/*
 * Copies one reply node into a flat team record; veskName alone is read through readOptionalText,
 * the others by direct lookup.
 */
#include "model/friend/FriendTeam.h"

#include "model/Parsing.h"

namespace dugout {

FriendTeam::FriendTeam(const JSONNode& node)
    : teamId(node["teamId"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      lastLoginDate(node["lastLoginDate"].asString()),
      grade(node["grade"].asInt()),
      overall(node["overall"].asInt()),
      veskName(readOptionalText(node, "veskName")) {}

}  // namespace dugout
