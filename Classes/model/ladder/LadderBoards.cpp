/*
 * Turns replies about the ladder's standings, the day's top gainers and past winners into plain
 * structs, each filled in its constructor from one node. Each board makes its own LadderGroup, so
 * group is never null, while groups is read as an optional list. The rows are shared objects held
 * by the board's vector.
 */
#include "model/ladder/LadderBoards.h"

#include "model/Parsing.h"

namespace dugout {

// A reply that leaves out the paging fields reads as page 1 with 50 rows a page, version 1.
LadderLeaderboard::LadderLeaderboard(const JSONNode& node)
    : year(node["year"].asInt()),
      no(node["no"].asInt()),
      team(node.getShared<LadderTeam>("team")),
      teams(node["teams"].asSharedList<LadderTeam>()),
      group(std::make_shared<LadderGroup>(node["group"])),
      groups(readOptionalList<LadderGroup>(node, "groups")),
      page(node.getInt("page", 1)),
      listSize(node.getInt("listSize", 50)),
      version(node.getInt("version", 1)) {}

// Reads teamId, teamName, badgeCode and point itself instead of deriving from LadderEntry, so a
// changed key there has to be changed here and in LadderWinner too.
LadderJumpUp::LadderJumpUp(const JSONNode& node)
    : teamId(node["teamId"].asInt()),
      rank(node["rank"].asInt()),
      gameCnt(node["gameCnt"].asInt()),
      point(node["point"].asInt()),
      delta(node["delta"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()) {}

LadderJumpUpBoard::LadderJumpUpBoard(const JSONNode& node)
    : today(node["today"].asString()),
      group(std::make_shared<LadderGroup>(node["group"])),
      groups(readOptionalList<LadderGroup>(node, "groups")),
      teams(readOptionalList<LadderJumpUp>(node, "teams")) {}

LadderWinner::LadderWinner(const JSONNode& node)
    : seasonNo(node["seasonNo"].asInt()),
      teamId(node["teamId"].asInt()),
      winCnt(node["winCnt"].asInt()),
      drawCnt(node["drawCnt"].asInt()),
      loseCnt(node["loseCnt"].asInt()),
      point(node["point"].asInt()),
      teamName(node["teamName"].asString()),
      badgeCode(node["badgeCode"].asString()) {}

LadderWinnerBoard::LadderWinnerBoard(const JSONNode& node)
    : group(std::make_shared<LadderGroup>(node["group"])),
      groups(readOptionalList<LadderGroup>(node, "groups")),
      winners(readOptionalList<LadderWinner>(node, "winners")) {}

}  // namespace dugout
