/*
 * Reads the ladder season as the player's team sees it, with its groups, table rows and game logs.
 * The mode decides how much is taken from the node: the groups on offer before joining, or the
 * team, its group, games and daily points afterwards. The row types build on each other, each
 * constructor handing the same node to its base.
 */
#include "model/ladder/LadderMainInfo.h"

#include "model/Parsing.h"

namespace dugout {

LadderGroup::LadderGroup(const JSONNode& node)
    : ladderGroupCode(node["ladderGroupCode"].asString()),
      name(node["name"].asString()),
      minGrade(node["minGrade"].asInt()),
      maxGrade(node["maxGrade"].asInt()),
      rewardDescr(node["rewardDescr"].asString()),
      joinable(node["joinable"].asBool()),
      minGradeName(node["minGradeName"].asString()),
      maxGradeName(node["maxGradeName"].asString()),
      groupState(node.getInt("groupState")),
      joinableCnt(node.getInt("joinableCnt")) {}

LadderEntry::LadderEntry(const JSONNode& node)
    : teamId(node["teamId"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()),
      point(node["point"].asInt()) {}

LadderRecord::LadderRecord(const JSONNode& node)
    : LadderEntry(node),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()) {}

// The three levels read one flat object, so the team's name, its wins and its rank lie side by
// side in the JSON.
LadderTeam::LadderTeam(const JSONNode& node) : LadderRecord(node), rank(node["rank"].asInt()) {}

LadderGameLog::LadderGameLog(const JSONNode& node)
    : dateStr(node["dateStr"].asString()),
      otherTeamId(node["otherTeamId"].asInt()),
      otherTeamName(node["otherTeamName"].asString()),
      otherBadgeCode(node["otherBadgeCode"].asString()),
      myScore(node["myScore"].asInt()),
      otherScore(node["otherScore"].asInt()),
      point(node["point"].asInt()) {}

LadderMainInfo::LadderMainInfo(const JSONNode& node)
    : mode(readEnum(node["mode"], {"JOIN", "READY", "REWARD"}, Mode::OTHER)),
      year(node["year"].asInt()),
      no(node["no"].asInt()),
      startDateStr(node["startDateStr"].asString()),
      endDateStr(node["endDateStr"].asString()),
      feedCnt(node["feedCnt"].asInt()),
      version(node.getInt("version", 1)),
      isProtected(node.getBool("protected")) {
    if (mode == Mode::JOIN) groups = readOptionalList<LadderGroup>(node, "groups");
    // For JOIN and OTHER the rest keeps its defaults: team and group null, endDate 0, the lists
    // empty. Check mode before following those pointers.
    if (mode != Mode::READY && mode != Mode::REWARD) return;

    team = std::make_shared<LadderTeam>(node["team"]);
    group = std::make_shared<LadderGroup>(node["group"]);
    endDate = node["endDate"].asLong();
    atkGames = readOptionalList<LadderGameLog>(node, "atkGames");
    defGames = readOptionalList<LadderGameLog>(node, "defGames");
    rankTeams = readOptionalList<LadderTeam>(node, "rankTeams");
    const JSONNode days = node.find("logs").value_or(JSONNode());
    // A day is an object whose "first" is the label and "second" the points. A kNoPoint of -1 is
    // stored as it comes, so it must not be added up as a score.
    for (const JSONNode& day : days) logs.emplace_back(day["first"].asString(), day["second"].asInt());
}

}  // namespace dugout
