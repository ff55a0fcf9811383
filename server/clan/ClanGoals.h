#pragma once

#include "server/clan/Clans.h"
#include "server/rules/Reward.h"

// What a clan works towards within a season: its members' contributions, and the mission its master chooses.
namespace server {

struct ClanActivityTuning {
    /// What each game of a member adds to its contribution and its clan's, and what a win adds besides.
    int gamePoint = 1, winPoint = 2;
    /// The clan's contribution at which each member may collect the reward, once a season.
    int rewardPoint = 0;
    Reward reward;
    FIELDS(gamePoint, winPoint, rewardPoint, reward)
};

struct ClanMissionTuning {
    /// "GAME": games of the clan's matches; "POINT": the points they earned.
    std::string missionCode;
    int lv = 1;
    /// A level opens for a clan of so many members.
    int minTeams = 1;
    int clanGoalCnt = 0, teamGoalCnt = 0;
    std::string descr;
    Reward reward;
    FIELDS(missionCode, lv, minTeams, clanGoalCnt, teamGoalCnt, descr, reward)
};

struct ClanGoalsTuning {
    static constexpr auto kFile = "clan_goals.json";
    ClanActivityTuning activity;
    std::vector<ClanMissionTuning> missions;
    /// What a member of a season's champion collects with its badge.
    Reward championReward;
    FIELDS(activity, missions, championReward)

    /// Null when there is none.
    const ClanMissionTuning* mission(const std::string& code, int lv) const;
};

/// The mission of a clan, under the clan's id.
struct ClanMission {
    static constexpr auto kKind = "clanMission";

    int id = 0;
    /// The season it was chosen for; 0 for none yet.
    int seasonKey = 0;
    std::string missionCode;
    int lv = 0;
    FIELDS(id, seasonKey, missionCode, lv)
};

/// What a team has collected of the season's rewards, under its id.
struct ClanGoalsTaken {
    static constexpr auto kKind = "clanGoalsTaken";

    int id = 0;
    int activitySeasonKey = 0;
    int missionSeasonKey = 0;
    FIELDS(id, activitySeasonKey, missionSeasonKey)
};

const ClanGoalsTuning& clanGoalsTuning(World& world);
/// One number for each season.
int seasonKeyOf(const ClanSeason& season);

/// The season's contribution reward is there for the team to collect.
bool activityRewardEnabled(World& world, const Clan& clan, const Team& me);
/// The season's mission of the clan, or null while none has been chosen.
const ClanMissionTuning* runningMission(World& world, const Clan& clan);
/// Both its parts are done: the clan's total, and each member's own goal.
bool missionComplete(World& world, const Clan& clan, const ClanMissionTuning& mission);

}  // namespace server
