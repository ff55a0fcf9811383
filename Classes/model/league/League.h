#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Team.h"

// A season against computer teams: its state, its table and its games.
namespace dugout {

class JSONNode;

struct League {
    enum class Status {
        CREATED,
        READY,
        ROUND_END,
        RESULT,
        DONE,
        TITLE_HOLDER,
        POST_SEASON,
        POST_SEASON_END,
        CHAMPION,
        FEED,
        UNKNOWN,
    };

    explicit League(const JSONNode& node);

    bool isRegularSeason() const { return leagueMode == "PR"; }

    int leagueId;
    int ownTeamId;
    int grade;
    std::string gradeName;
    std::string leagueMode;  // In the post-season, the name of the series.
    int nextRoundNo;
    int maxRoundNo;
    Status status;
};

// A line of the table.
struct LeagueTeam : SimpleTeam {
    explicit LeagueTeam(const JSONNode& node);

    int no;  // What the team's page is asked for by.
    int winCnt, loseCnt, drawCnt;
    int rank;
    int prevRank;  // Before the last round. While the table slides, the place where the team is shown.
    int overall;
    bool ownTeam;
    float winScore;
    float gamesBehind = 0;
    int contChampCnt;
};

struct LeagueTeamList : std::vector<std::shared_ptr<LeagueTeam>> {
    explicit LeagueTeamList(const JSONNode& array);

    std::map<int, std::shared_ptr<LeagueTeam>> toMap() const;
    // The first team whose field has that value, or null.
    LeagueTeam* findBy(int LeagueTeam::*field, int value) const;
    LeagueTeam* findOwn() const;
    // Makes the field run from 1 without gaps or repeats, in the order that it gave.
    void renumber(int LeagueTeam::*field);
};

struct LeagueGame;
using LeagueGameList = std::vector<std::shared_ptr<LeagueGame>>;

struct LeagueGame {
    enum class Status { READY, FINISHED, NOT_HELD };

    explicit LeagueGame(const JSONNode& node);
    static LeagueGameList getGames(const JSONNode& array);

    // In a post-season series the higher seed hosts the odd games and takes the ties.
    bool isHigherSeedHome() const { return roundNo % 2 != 0; }
    int getSeriesGameWinner() const;

    int roundNo;
    int homeTeamId, awayTeamId;
    int homeScore, awayScore;
    Status status;
};

class PostSeasonGameList {
public:
    explicit PostSeasonGameList(const JSONNode& object);

    // Empty for a series that is not listed.
    LeagueGameList get(const std::string& series) const;

private:
    std::map<std::string, LeagueGameList> series_;
};

}  // namespace dugout
