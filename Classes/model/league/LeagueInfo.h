#pragma once

#include "model/league/League.h"

// What the screens at the start, in the middle and at the end of a season are built from.
namespace dugout {

struct TeamPlayer;

struct GradeInfo {
    explicit GradeInfo(const JSONNode& node);

    int grade;
    std::string gradeName;
    std::vector<std::string> descriptionLines;
};

// A past season of the player's team.
struct LeagueRecord {
    explicit LeagueRecord(const JSONNode& node);
    static std::vector<std::shared_ptr<LeagueRecord>> getList(const JSONNode& array);

    int grade;
    std::string gradeName;
    int rank;
    int winCnt, drawCnt, loseCnt;
};

struct LeagueCreateInfo {
    explicit LeagueCreateInfo(const JSONNode& node);

    std::shared_ptr<Team> team;
    GradeInfo gradeInfo;
    std::vector<std::shared_ptr<LeagueRecord>> records;
    bool penalty;
};

// The next game.
struct LeagueMainInfo {
    explicit LeagueMainInfo(const JSONNode& node);

    std::shared_ptr<TeamPlayer> homePitcher, awayPitcher;
    SimpleTeam homeTeam, awayTeam;
    int homeRank, awayRank;
    LeagueGameList games;  // Of the running post-season series.
};

struct LeagueReward {
    explicit LeagueReward(const JSONNode& node);

    std::string rewardName;
    int ap;
};

using LeagueRewardList = std::vector<std::shared_ptr<LeagueReward>>;

}  // namespace dugout
