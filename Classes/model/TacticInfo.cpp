/*
 * Reads the key-player phase of a game: the header, both sides' players and the tactics offered
 * for them. Tactics refer to players by id, which findPlayer resolves within one side.
 */
#include "model/TacticInfo.h"

#include "engine/file/JSONNode.h"
#include "model/Player.h"

namespace dugout {

Tactic::Tactic(const JSONNode& node) : title(node["title"].asString()), descr(node["descr"].asString()) {}

// Keeps the order of the array, and an id that occurs twice stays as two entries.
std::vector<KeyPlayerTactic> readKeyPlayerTactics(const JSONNode& array) {
    std::vector<KeyPlayerTactic> tactics;
    for (const JSONNode& pair : array)
        tactics.emplace_back(pair["first"].asInt(), std::make_shared<Tactic>(pair["second"]));
    return tactics;
}

TacticInfo::TacticInfo(const JSONNode& node)
    : GameHeader(node),
      home(node["home"].asBool()),
      endTime(node["endTime"].asLong()),
      homePlayers(node["homePlayers"].asSharedList<SimplePlayer>()),
      awayPlayers(node["awayPlayers"].asSharedList<SimplePlayer>()),
      homeTactics(readKeyPlayerTactics(node["homeTactics"])),
      awayTactics(readKeyPlayerTactics(node["awayTactics"])) {}

// The flag picks the home or away list, not the user's own side; passing the member home selects
// the user's team.
std::shared_ptr<SimplePlayer> TacticInfo::findPlayer(bool homeSide, int playerId) const {
    for (const auto& player : homeSide ? homePlayers : awayPlayers) {
        if (player->playerId == playerId) return player;
    }
    return nullptr;
}

}  // namespace dugout
