/*
 * Decides whether a player passes the chosen sets of overalls, teams, years and types. A player
 * must pass all four, and a full set of the first three skips its lookup.
 */
#include "model/player/PlayerFilter.h"

#include <algorithm>

#include "model/GameConstant.h"
#include "model/Player.h"

namespace dugout {
namespace {

// Integer division rounds down to a step of five: 67 gives 65, 93 gives 90 and is capped at 80,
// and 49 gives 40.
int getBucket(int overall) {
    return overall < 50 ? 40 : std::min(overall / 5 * 5, 80);
}

}  // namespace

PlayerFilter::PlayerFilter()
    : overalls(GameConstant::filterOveralls),
      teamCodes(GameConstant::filterTeamCodes),
      years(GameConstant::filterYears),
      playerTypes{PlayerType::NORMAL, PlayerType::SEASON, PlayerType::SPECIAL, PlayerType::MONSTER} {}

void PlayerFilter::clear() {
    overalls.clear();
    teamCodes.clear();
    years.clear();
    playerTypes.clear();
}

// Comparing sizes is enough only while the set holds nothing but values from the constant one.
bool PlayerFilter::isAllOverall() const {
    return overalls.size() == GameConstant::filterOveralls.size();
}

bool PlayerFilter::isAllTeamCode() const {
    return teamCodes.size() == GameConstant::filterTeamCodes.size();
}

bool PlayerFilter::isAllYear() const {
    return years.size() == GameConstant::filterYears.size();
}

bool PlayerFilter::check(const Player& player, int overall) const {
    return (isAllOverall() || overalls.contains(getBucket(overall))) &&
           (isAllTeamCode() || teamCodes.contains(player.teamCode)) && (isAllYear() || years.contains(player.year)) &&
           playerTypes.contains(player.playerType);
}

}  // namespace dugout
