/*
 * Models the payload of a feed item as a small class tree, with each record filled from one JSON
 * node by its constructor. FeedData::create returns the payload behind a shared pointer to the
 * base, which exposes only type, so a reader checks type or casts before touching the fields of a
 * particular kind. Payloads with the same layout can share a parent, as the button and pitcher
 * kinds do. Lists hold shared pointers, which lets players and tactics stay forward declared here.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Clamped.h"

namespace dugout {

class JSONNode;
struct Player;
struct SimplePlayer;
struct Tactic;

// The payload of a feed item. Its type names the kind: "COMPARE" is a CompareFeedData, and so on.
struct FeedData {
    // Null for an unknown type.
    static std::shared_ptr<FeedData> create(const JSONNode& node);

    explicit FeedData(const JSONNode& node);
    // Makes the tree polymorphic, so that a pointer to the base can be cast dynamically to the
    // real kind.
    virtual ~FeedData() = default;

    std::string type;
};

struct TeamCompareInfo {
    explicit TeamCompareInfo(const JSONNode& node);

    std::string teamName;
    std::string badgeCode;
    // Numbers without a default are indeterminate until set, so the constructor has to fill each
    // of them.
    int rank, winCnt, drawCnt, loseCnt;
    std::string batAvg, batObp;
    int batHr, batSb, batBb;
    std::string pitEra;
    int batAvgRank, batObpRank, batHrRank, batSbRank, batBbRank, pitEraRank;
};

struct CompareFeedData : FeedData {
    explicit CompareFeedData(const JSONNode& node);

    TeamCompareInfo home;
    TeamCompareInfo away;
};

struct SelectFeedData : FeedData {
    explicit SelectFeedData(const JSONNode& node);

    std::string reply1, reply2, reply3;
    int replyCnt;
};

struct ButtonFeedData : FeedData {
    explicit ButtonFeedData(const JSONNode& node);

    std::string buttonLabel;
};

struct LinkFeedData : FeedData {
    explicit LinkFeedData(const JSONNode& node);

    std::string linkLabel;
    std::string linkLoc;
    std::string linkData;
};

struct KeyPlayerFeedData : FeedData {
    explicit KeyPlayerFeedData(const JSONNode& node);

    std::vector<std::pair<std::shared_ptr<SimplePlayer>, std::shared_ptr<Tactic>>> keyPlayers;
};

// A free agent on offer.
struct FaPlayer {
    explicit FaPlayer(const JSONNode& node);

    std::shared_ptr<Player> player;
    int ap;
    bool scouted;
    bool enabled;
};

struct FaFeedData : FeedData {
    explicit FaFeedData(const JSONNode& node);

    std::vector<std::shared_ptr<FaPlayer>> players;
};

struct MissionClearResult {
    explicit MissionClearResult(const JSONNode& node);

    int group;
    std::string title;
    bool clear;
    int currCnt;
    int goalCnt;
};

struct MissionFeedData : FeedData {
    explicit MissionFeedData(const JSONNode& node);

    std::vector<std::shared_ptr<MissionClearResult>> missions;
};

struct TmCompareFeedData : FeedData {
    explicit TmCompareFeedData(const JSONNode& node);

    std::string homeTeamName, homeBadgeCode;
    int homeOverall;
    std::string awayTeamName, awayBadgeCode;
    int awayOverall;
};

struct TeamColorFeedData : FeedData {
    explicit TeamColorFeedData(const JSONNode& node);

    // The five settings as the digits of one number.
    int getReplyNo() const {
        // Settings 1, 2, 3, 4 and 5 give 12345. Each has to stay within 0 to 9 or it spills into
        // the next digit: bunt 12 with the rest 0 gives 12000, the same as bat 1 and bunt 2. The
        // products are 64 bits wide so that a large setting can't overflow int before clampedSum
        // gets it.
        return clampedSum({int64_t{bat} * 10000, int64_t{bunt} * 1000, int64_t{run} * 100, int64_t{sp} * 10, rp});
    }

    int bat, bunt, run, sp, rp;
};

// Inherits the constructor and adds no field; a cast can tell it from other button payloads by its
// type alone.
struct TeamStrategyFeedData : ButtonFeedData {
    using ButtonFeedData::ButtonFeedData;
};

struct TmEquipmentFeedData : FeedData {
    explicit TmEquipmentFeedData(const JSONNode& node);

    int ap, cash;
    int apBufStat, cashBufStat;
    std::string apItemImgPath, cashItemImgPath;
    std::string apItemName, cashItemName;
};

// A choice among starting pitchers.
struct PitchersFeedData : FeedData {
    explicit PitchersFeedData(const JSONNode& node);

    std::vector<std::shared_ptr<SimplePlayer>> players;
};

struct TmSpFeedData : PitchersFeedData {
    using PitchersFeedData::PitchersFeedData;
};

struct TmOtherSpFeedData : PitchersFeedData {
    using PitchersFeedData::PitchersFeedData;
};

// A button that costs cash.
struct PaidButtonFeedData : ButtonFeedData {
    explicit PaidButtonFeedData(const JSONNode& node);

    int cash;
};

struct TmArousalFeedData : PaidButtonFeedData {
    using PaidButtonFeedData::PaidButtonFeedData;
};

struct TmOtherSpAskFeedData : PaidButtonFeedData {
    using PaidButtonFeedData::PaidButtonFeedData;
};

}  // namespace dugout
