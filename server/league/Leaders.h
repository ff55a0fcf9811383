#pragma once

#include "server/league/Season.h"

namespace server {

/// The best players of a season, in the forms in which the client reads them.
class Leaders {
public:
    Leaders(World& world, const Season& season);

    /// LeagueRanks' "records".
    Json boardsJson() const;
    /// LeaguePlayerAward: the leader of each board, and the regular season's most valuable player.
    Json awardJson() const;
    int countTitles(int teamId) const;
    /// Mvp: the champion's best in the post-season.
    Json championMvpJson() const;

    struct Line {
        const Team* team;
        int playerId;
        const PlayerRecord* record;
    };
    struct Board;

private:
    /// Those who qualify, best first.
    std::vector<Line> ranked(const Board& board) const;
    Json rankJson(const Board& board, const Line& line, int rank) const;

    World& world_;
    const Season& season_;
    std::vector<Line> lines_;
};

}  // namespace server
