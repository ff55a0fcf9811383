#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dugout {

class JSONNode;
struct ClanTeam;

// What the mission page shows: "GOAL" (the choice), "PROGRESS" (the running mission) or nothing yet.
struct ClanMissionInfo {
    explicit ClanMissionInfo(const JSONNode& node);

    std::string type;
};

// A mission as the clan chose it: a number of games ("GAME") or of points ("POINT"), at a level.
struct SeasonClanMission {
    explicit SeasonClanMission(const JSONNode& node);

    // 1 "C", 2 "B", 3 "A", anything else "S".
    static std::string getLvGrade(int lv);

    std::string missionCode;
    int lv;
};

// One mission that may be chosen, with the clan's goal and each member's.
struct MissionData {
    explicit MissionData(const JSONNode& node);

    std::string missionCode;
    int lv;
    int clanGoalCnt;
    int teamGoalCnt;
    std::string descr;
};

struct ClanMissionGoalInfo : ClanMissionInfo {
    explicit ClanMissionGoalInfo(const JSONNode& node);

    // The mission chosen last, offered first.
    SeasonClanMission prevClanMission;
    int gameMaxLv;
    int pointMaxLv;
    std::vector<std::shared_ptr<MissionData>> missionDataList;
};

struct ClanMissionProgressInfo : ClanMissionInfo {
    explicit ClanMissionProgressInfo(const JSONNode& node);

    MissionData missionData;
    bool complete;
    std::vector<std::shared_ptr<ClanTeam>> clanTeams;
    bool rewardEnabled;
};

}  // namespace dugout
