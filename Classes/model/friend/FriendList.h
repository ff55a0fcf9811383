#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/friend/FriendTeam.h"

namespace dugout {

struct Friend {
    explicit Friend(const JSONNode& node);

    int64_t champEndDate;  // 0 without a champion's countdown.
    int myScore;
    int friendScore;
    std::string winStatus;  // Empty before the first game.
    std::string lastMatchDateStr;
    std::shared_ptr<FriendTeam> team;
};

struct FriendReq {
    explicit FriendReq(const JSONNode& node);

    std::shared_ptr<FriendTeam> team;
    std::string date;
};

// The reward for having so many friends.
struct FriendReward {
    explicit FriendReward(const JSONNode& node);

    int friendCnt;
    std::string name;
    std::string imgPath;
    bool received;
    bool available;
};

// What the friend screens hand to one another: the friends, and either requests or found teams beside them.
struct FriendList {
    explicit FriendList(const JSONNode& node);

    void loadFriends(const JSONNode& node);
    void loadSearchFriends(const JSONNode& node);
    void loadRecommendFriends(const JSONNode& node);
    void loadRecvReqs(const JSONNode& node) { loadReqs(node); }
    void loadSendReqs(const JSONNode& node) { loadReqs(node); }
    // Does not look at the clock: a countdown counts until somebody clears it.
    int getChampCnt() const;

    std::vector<std::shared_ptr<Friend>> friends;
    std::vector<std::shared_ptr<FriendReward>> rewards;
    bool outdated = false;  // The friends should be fetched again.
    bool recommendEnabled;
    std::vector<std::shared_ptr<FriendTeam>> teams;
    std::string keyword;
    std::vector<std::shared_ptr<FriendReq>> requests;

private:
    void loadFriendTeams(const JSONNode& node, std::string searchedFor);
    void loadReqs(const JSONNode& node);
};

}  // namespace dugout
