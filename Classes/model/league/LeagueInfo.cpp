/*
 * Reads what the season's start, its next game and its rewards need from their replies. The
 * constructors mostly copy fields and hand nested nodes to the types that own them, such as
 * GradeInfo inside LeagueCreateInfo. TeamPlayer is only declared in the header, so its full
 * definition is included here to build the pitchers.
 */
#include "model/league/LeagueInfo.h"

#include "kiv/util/KivUtils.h"
#include "model/Parsing.h"
#include "model/TeamPlayer.h"

namespace dugout {

// The description arrives as one string and is split into lines here, so descriptionLines does not
// match the key "leagueDescr".
GradeInfo::GradeInfo(const JSONNode& node)
    : grade(node["grade"].asInt()),
      gradeName(node["gradeName"].asString()),
      descriptionLines(KivUtils::getLines(node["leagueDescr"].asString())) {}

LeagueRecord::LeagueRecord(const JSONNode& node)
    : grade(node["grade"].asInt()),
      gradeName(node["gradeName"].asString()),
      rank(node["rank"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()) {}

std::vector<std::shared_ptr<LeagueRecord>> LeagueRecord::getList(const JSONNode& array) {
    return array.asSharedList<LeagueRecord>();
}

LeagueCreateInfo::LeagueCreateInfo(const JSONNode& node)
    : team(std::make_shared<Team>(node["team"])),
      gradeInfo(node["gradeInfo"]),
      records(LeagueRecord::getList(node["records"])),
      penalty(node.getBool("penalty")) {}

// Both pitchers are created even when their nodes hold little, so neither pointer is null. The
// games are optional.
LeagueMainInfo::LeagueMainInfo(const JSONNode& node)
    : homePitcher(std::make_shared<TeamPlayer>(node["homePitcherWrapper"], true)),
      awayPitcher(std::make_shared<TeamPlayer>(node["awayPitcherWrapper"], true)),
      homeTeam(node["homeTeam"]),
      awayTeam(node["awayTeam"]),
      homeRank(node["homeRank"].asInt()),
      awayRank(node["awayRank"].asInt()),
      games(readOptionalList<LeagueGame>(node, "games")) {}

LeagueReward::LeagueReward(const JSONNode& node) : rewardName(node["rewardName"].asString()), ap(node["ap"].asInt()) {}

}  // namespace dugout
