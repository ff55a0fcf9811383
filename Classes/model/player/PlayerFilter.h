#pragma once

#include <set>
#include <string>

#include "model/PlayerTypes.h"

namespace dugout {

struct Player;

// Narrows a list of players. A full set lets everybody pass, and a new filter has every set full.
struct PlayerFilter {
    PlayerFilter();

    void clear();
    void setOverall(int bucket) { overalls.insert(bucket); }
    void setTeamCode(const std::string& teamCode) { teamCodes.insert(teamCode); }
    void setYear(int year) { years.insert(year); }
    void setPlayerType(PlayerType type) { playerTypes.insert(type); }

    bool isAllOverall() const;
    bool isAllTeamCode() const;
    bool isAllYear() const;
    bool isAllPlayerType() const { return playerTypes.size() == kPlayerTypeCount; }
    bool check(const Player& player, int overall) const;

    std::set<int> overalls;  // 40 for all below 50, then steps of five up to 80 and above.
    std::set<std::string> teamCodes;
    std::set<int> years;
    std::set<PlayerType> playerTypes;
};

}  // namespace dugout
