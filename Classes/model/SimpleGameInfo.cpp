/*
 * Reads the team names, badges and player lists of a game from a single node.
 */
#include "model/SimpleGameInfo.h"

#include "engine/file/JSONNode.h"

namespace dugout {

// The season code is read with getString, unlike the other keys, which are indexed directly.
FirstPlayer::FirstPlayer(const JSONNode& node)
    : year(node["year"].asInt()),
      name(node["name"].asString()),
      pos(node["pos"].asString()),
      playerType(parsePlayerType(node["playerType"].asString())),
      seasonCode(node.getString("seasonCode")) {}

GameHeader::GameHeader(const JSONNode& node)
    : gameType(node["gameType"].asString()),
      homeTeamName(node["homeTeamName"].asString()),
      homeBadgeCode(node["homeBadgeCode"].asString()),
      awayTeamName(node["awayTeamName"].asString()),
      awayBadgeCode(node["awayBadgeCode"].asString()) {}

// The base class reads its header from the same node, so the header keys sit beside the two player
// lists, not in an object of their own.
SimpleGameInfo::SimpleGameInfo(const JSONNode& node)
    : GameHeader(node),
      homePlayers(node["homePlayers"].asSharedList<FirstPlayer>()),
      awayPlayers(node["awayPlayers"].asSharedList<FirstPlayer>()) {}

}  // namespace dugout
