/*
 * Holds the friends and their rewards, and beside them either teams or requests. Loading teams
 * clears the requests, and loading requests clears the teams and the keyword, so a screen never
 * finds leftovers of the other kind. Refreshing the friends touches neither side.
 */
#include "model/friend/FriendList.h"

#include "model/Parsing.h"

namespace dugout {

Friend::Friend(const JSONNode& node)
    : champEndDate(node["champEndDate"].asLong()),
      myScore(node["myScore"].asInt()),
      friendScore(node["friendScore"].asInt()),
      winStatus(readText(node, "winStatus")),
      lastMatchDateStr(readOptionalText(node, "lastMatchDateStr")),
      team(std::make_shared<FriendTeam>(node["team"])) {}

FriendReq::FriendReq(const JSONNode& node)
    : team(std::make_shared<FriendTeam>(node["team"])), date(node["date"].asString()) {}

FriendReward::FriendReward(const JSONNode& node)
    : friendCnt(node["friendCnt"].asInt()),
      name(node["name"].asString()),
      imgPath(node["imgPath"].asString()),
      received(node["received"].asBool()),
      available(node["available"].asBool()) {}

FriendList::FriendList(const JSONNode& node) : recommendEnabled(node.getBool("recommendEnabled")) {
    loadFriends(node);
}

void FriendList::loadFriends(const JSONNode& node) {
    // Kept in a local until the rewards are read as well: should either read throw, the old
    // friends, the old rewards and the outdated flag all stay as they were.
    auto loaded = node["friends"].asSharedList<Friend>();
    rewards = readOptionalList<FriendReward>(node, "rewards");
    friends = std::move(loaded);
    outdated = false;
}

void FriendList::loadSearchFriends(const JSONNode& node) {
    loadFriendTeams(node, node.getString("keyword"));
}

void FriendList::loadRecommendFriends(const JSONNode& node) {
    loadFriendTeams(node, {});
}

void FriendList::loadFriendTeams(const JSONNode& node, std::string searchedFor) {
    teams = readOptionalList<FriendTeam>(node, "teams");
    keyword = std::move(searchedFor);
    requests.clear();
}

void FriendList::loadReqs(const JSONNode& node) {
    requests = readOptionalList<FriendReq>(node, "requests");
    teams.clear();
    keyword.clear();
}

// Each comparison adds 1 or 0, so end dates of 0, 5000 and 9000 give 2.
int FriendList::getChampCnt() const {
    int count = 0;
    for (const auto& entry : friends) count += entry->champEndDate > 0;
    return count;
}

}  // namespace dugout
