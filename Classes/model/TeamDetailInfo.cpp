/*
 * Reads a team's detail page from JSON, handing the nested team, inventory and badge nodes to the
 * types that parse them.
 */
#include "model/TeamDetailInfo.h"

#include "engine/file/JSONNode.h"
#include "model/Inventory.h"
#include "model/Team.h"

namespace dugout {

TeamBadge::TeamBadge(const JSONNode& node)
    : badgeCode(node["badgeCode"].asString()), imgPath(node["imgPath"].asString()) {}

// The greetingRestricted key is consulted only when the node has a greeting; without one the flag
// is false. The Team is always created, whereas the inventory may come back null, so check it
// before use.
TeamDetailInfo::TeamDetailInfo(const JSONNode& node)
    : team(std::make_shared<Team>(node["team"])),
      ladderGroupName(node["ladderGroupName"].asString()),
      ladderRank(node["ladderRank"].asInt()),
      inventory(node.getShared<Inventory>("inventory")),
      badges(node["badges"].asSharedList<TeamBadge>()),
      contChampCnt(node.getInt("contChampCnt")),
      maxContChampCnt(node.getInt("maxContChampCnt")),
      overall(node.getInt("overall")),
      highOverall(node.getInt("highOverall")),
      greeting(node.getString("greeting")),
      greetingRestricted(node.has("greeting") && node["greetingRestricted"].asBool()),
      clanName(node.getString("clanName")),
      instructFinished(node.getBool("instructFinished")),
      friendReqAvailable(node.getBool("friendReqAvailable")),
      crtDate(node.getString("crtDate", "-")) {}

}  // namespace dugout
