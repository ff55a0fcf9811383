/*
 * Parses feed items, singly or as a list, from JSON.
 */
#include "model/TeamFeed.h"

#include "model/FeedData.h"
#include "model/Parsing.h"
#include "model/Player.h"

namespace dugout {

// The header must keep type declared before roundNo: members are initialised in declaration order,
// and roundNo reads type to decide between the node's number and 0.
TeamFeed::TeamFeed(const JSONNode& node)
    : feedNo(node["feedNo"].asInt()),
      creator(node["creator"].asString()),
      msg(node["msg"].asString()),
      player(node.getShared<SimplePlayer>("player")),
      type(readOptionalText(node, "type")),
      roundNo(type == "TOURNAMENT" ? node["roundNo"].asInt() : 0) {
    if (auto payload = node.findFilled("data")) data = FeedData::create(*payload);
}

TeamFeedList::TeamFeedList(const JSONNode& node) : feeds(node.asSharedList<TeamFeed>()) {}

}  // namespace dugout
