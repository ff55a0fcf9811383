/*
 * Builds the mission records from reply nodes, with each constructor copying named fields into its
 * members. The goal and progress records first let the ClanMissionInfo base read the type from the
 * same node, then read their own fields, nesting a SeasonClanMission or a MissionData made from a
 * child node.
 */
#include "model/clan/ClanMission.h"

#include "model/Parsing.h"
#include "model/clan/ClanRecords.h"

namespace dugout {

ClanMissionInfo::ClanMissionInfo(const JSONNode& node) : type(node["type"].asString()) {}

SeasonClanMission::SeasonClanMission(const JSONNode& node)
    : missionCode(node["missionCode"].asString()), lv(node["lv"].asInt()) {}

std::string SeasonClanMission::getLvGrade(int lv) {
    switch (lv) {
        case 1: return "C";
        case 2: return "B";
        case 3: return "A";
        // Levels of 0 and below land here too, so getLvGrade(0) gives "S" just as getLvGrade(4)
        // does.
        default: return "S";
    }
}

MissionData::MissionData(const JSONNode& node)
    : missionCode(node["missionCode"].asString()),
      lv(node["lv"].asInt()),
      clanGoalCnt(node["clanGoalCnt"].asInt()),
      teamGoalCnt(node["teamGoalCnt"].asInt()),
      descr(node["descr"].asString()) {}

ClanMissionGoalInfo::ClanMissionGoalInfo(const JSONNode& node)
    : ClanMissionInfo(node),
      prevClanMission(node["prevClanMission"]),
      gameMaxLv(node["gameMaxLv"].asInt()),
      pointMaxLv(node["pointMaxLv"].asInt()),
      missionDataList(node["missionDataList"].asSharedList<MissionData>()) {}

ClanMissionProgressInfo::ClanMissionProgressInfo(const JSONNode& node)
    : ClanMissionInfo(node),
      missionData(node["missionData"]),
      complete(node["complete"].asBool()),
      clanTeams(readOptionalList<ClanTeam>(node, "clanTeams")),
      rewardEnabled(node["rewardEnabled"].asBool()) {}

}  // namespace dugout
