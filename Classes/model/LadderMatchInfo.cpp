/*
 * Builds the whole state of a matched game from one reply, handing each team, each roster and the
 * key player tactics to their own readers.
 */
#include "model/LadderMatchInfo.h"

#include "engine/file/JSONNode.h"
#include "model/Team.h"
#include "model/TeamRoster.h"

namespace dugout {

// The game type falls back to "LADDER" for a reply that doesn't name one.
LadderMatchInfo::LadderMatchInfo(const JSONNode& node)
    : homeTeam(std::make_shared<SimpleTeam>(node["homeTeam"])),
      awayTeam(std::make_shared<SimpleTeam>(node["awayTeam"])),
      homePoint(node.getInt("homePoint")),
      awayPoint(node.getInt("awayPoint")),
      homeRoster(std::make_shared<TeamRoster>(node["homeRoster"])),
      awayRoster(std::make_shared<TeamRoster>(node["awayRoster"])),
      spNo(node["spNo"].asInt()),
      keyPlayers(readKeyPlayerTactics(node["keyPlayers"])),
      tacticTimeout(node["tacticTimeout"].asInt()),
      gameType(node.getString("gameType", "LADDER")) {}

}  // namespace dugout
