#pragma once

#include "model/TacticInfo.h"

namespace dugout {

class TeamRoster;
struct SimpleTeam;

// A matched game that waits for the choice of a key player.
struct LadderMatchInfo {
    explicit LadderMatchInfo(const JSONNode& node);

    std::shared_ptr<SimpleTeam> homeTeam;
    std::shared_ptr<SimpleTeam> awayTeam;
    int homePoint;
    int awayPoint;
    std::shared_ptr<TeamRoster> homeRoster;
    std::shared_ptr<TeamRoster> awayRoster;
    int spNo;
    std::vector<KeyPlayerTactic> keyPlayers;
    int tacticTimeout;  // Seconds.
    std::string gameType;
};

}  // namespace dugout
