#pragma once

#include <string>

#include "model/PlayerTypes.h"

namespace dugout {

class NodeContext;
struct Player;
struct TeamPlayer;

}  // namespace dugout

// How players are shown: their names, and the context keys that every layout of a player can rely on.
namespace dugout::PlayerUtils {

inline constexpr int kWholeName = -1;

// `maxLen` counts characters.
std::string getName(const Player& player, int maxLen = kWholeName);
// "`09", and the season code behind it on a season card.
std::string getYear(const Player& player);
std::string getYear(int year, PlayerType type, const std::string& seasonCode);
// The year and the name.
std::string getFullName(const Player& player, int maxLen = kWholeName);

// "overall", "cost", "costStr" and the five ratings of the player's category.
void setStats(const Player& player, NodeContext* ctx, StatType type);
// "upContact" and its like, for each bonus that is not 0.
void setUpStats(const Player& player, NodeContext* ctx, StatType type);
// A pitcher's pitches, or a fielder's grades by position.
void setDefStats(const Player& player, NodeContext* ctx, StatType type);
// Who the player is, with `setStats` and `setDefStats`. The context points to the player, who must outlive the build.
void setDetail(const Player& player, NodeContext* ctx, StatType type);
void setLv(const TeamPlayer& player, NodeContext* ctx);
void setSkill(const Player& player, NodeContext* ctx);

}  // namespace dugout::PlayerUtils
