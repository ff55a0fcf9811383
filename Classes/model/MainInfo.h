/*
 * Holds the summary that the main screen shows, with one optional record for each mode and plain
 * counters and flags beside them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dugout {

class JSONNode;
// A forward declaration is enough for the shared pointer below; code that looks inside the
// tournament has to include its header.
struct Tournament;

struct MainLeagueInfo {
    explicit MainLeagueInfo(const JSONNode& node);

    int grade;
    std::string gradeName;
    int roundNo;
    int maxRoundNo;
    int rank;
    int winCnt, drawCnt, loseCnt;
};

struct MainLadderInfo {
    explicit MainLadderInfo(const JSONNode& node);

    int rank;
    int point;
    bool existNoti;
    std::string groupName;
};

// The summary behind the main screen. Its records are null for a mode that the team is not in.
struct MainInfo {
    explicit MainInfo(const JSONNode& node);

    // Joins two separate counts into one badge: 2 requests and 3 from champBadgeNum show as 5.
    int getFriendBadgeNum() const { return friendReqBadgeNum + champBadgeNum; }

    // Check this and the next two for null before use.
    std::shared_ptr<MainLeagueInfo> leagueInfo;
    std::shared_ptr<MainLadderInfo> ladderInfo;
    std::shared_ptr<Tournament> tm;
    int64_t nextSrRefreshTime;
    bool postingEnabled;
    int giftBadgeNum;
    int feedBadgeNum;
    int friendReqBadgeNum;
    int champBadgeNum;
    std::string cafeUrl;
    std::string notice;
    bool scoutOptionSale;
    bool ezoneAvailable;
    bool instructFinished;
    bool friendLeagueAvailable;
};

}  // namespace dugout
