#pragma once

#include "server/rules/Records.h"

namespace server {

/// What one player did in a game.
struct PlayerLine {
    int playerId = 0;
    PlayerRecord record;
    int pitches = 0;
};

struct SideScore {
    int runs = 0, hits = 0, errors = 0, walks = 0;
    /// The runs of each half-inning that the side batted in.
    std::vector<int> innings;
    /// In batting order, and in order of appearance.
    std::vector<PlayerLine> batters, pitchers;
};

/// A home run or a stolen base.
struct Feat {
    int playerId = 0;
    int inning = 0;
    bool bottom = false;
    int runs = 0;
};

struct BoxScore {
    SideScore home, away;
    std::vector<Feat> homeruns, steals;
    /// Of the winning side; after a draw, of the visitors.
    int mvpId = 0;
    /// 0 when nobody drove in the winning run.
    int winningHitterId = 0;
    /// The play-by-play, when it was asked for.
    std::string replay;

    const SideScore& side(bool atHome) const { return atHome ? home : away; }
    bool isDraw() const { return home.runs == away.runs; }
};

/// A team's players' totals, by player id.
using SeasonRecords = std::map<int, PlayerRecord>;

void addLines(SeasonRecords& season, const SideScore& side);

}  // namespace server
