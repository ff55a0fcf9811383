#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What the challenge's and the competition's screens fill alike.
namespace dugout {

class NodeContext;
struct PlayerRecord;
struct PvpRecentGame;
struct PvpRecord;
struct SimplePlayer;

// "… 남음".
std::string remainText(int64_t remainingMs);
// Until then on the server's clock, never below 0.
int64_t remainingUntil(int64_t time);
void putRecordCounts(NodeContext& ctx, const PvpRecord& record);
// The pitcher and his season, and the counts of the latest games.
void putPitcherAndRecent(NodeContext& ctx, const std::shared_ptr<SimplePlayer>& pitcher, const PlayerRecord& record,
                         const std::vector<std::shared_ptr<PvpRecentGame>>& recentGames);
// Ten rows at least: an empty one for each missing line.
void fillRanks(Node* list, std::vector<std::shared_ptr<PvpRecord>> ranks, const std::string& rowDefinition);
void fillRecentGames(Node* list, const std::vector<std::shared_ptr<PvpRecentGame>>& games);

}  // namespace dugout
