#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

// What the challenge's and the competition's screens fill alike.
namespace dugout {

class NodeContext;
struct PlayerRecord;
struct PvpRecentGame;
struct PvpRecord;
struct Reward;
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

// The popups that greet the player: the record of the last season and its reward, when there is one, then the notice
// of a roster that the server filled. Back on any of them goes on as OK does. `onStep` hears 1 and 2 as the first two
// open, and 0 before the notice, when the screen's own clock may run.
void showEntryPopups(Node* owner, const std::string& recordPopup, const std::shared_ptr<PvpRecord>& record,
                     const std::shared_ptr<Reward>& reward, bool autoLoaded, const Callback<void(int step)>& onStep);

}  // namespace dugout
