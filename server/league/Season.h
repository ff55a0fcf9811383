#pragma once

#include "server/live/BoxScore.h"
#include "server/rules/Reward.h"
#include "server/rules/RoundRobin.h"

namespace server {

/// What the league is waiting for, under the names of its statuses.
enum class SeasonStage { None, Created, Ready, TitleHolder, PostSeason, PostSeasonEnd, Champion, Result };
ENUM_NAMES(SeasonStage, "NONE", "CREATED", "READY", "TITLE_HOLDER", "POST_SEASON", "POST_SEASON_END", "CHAMPION",
           "RESULT")

/// A step of the post-season ladder. The higher seed hosts the odd games.
struct Series {
    static constexpr std::array kNames{"SP", "PO", "CS"};

    int hostId = 0;
    /// 0 until the series before has been decided, as is the winner until this one is.
    int challengerId = 0;
    int winnerId = 0;
    std::vector<Fixture> games;
    FIELDS(hostId, challengerId, winnerId, games)

    bool involves(int teamId) const { return hostId == teamId || challengerId == teamId; }
    int loserId() const { return winnerId == hostId ? challengerId : hostId; }
};

/// A game that has been played, but whose replay the player has not been sent.
struct UnseenGame {
    int gameId = 0;
    Json gameInfo;
    FIELDS(gameId, gameInfo)
};

/// A team's running season, under the team's id.
struct Season {
    static constexpr auto kKind = "leagueSeason";
    static constexpr int kSeeds = 4;

    int id = 0;
    int no = 0;
    int grade = 0;
    SeasonStage stage = SeasonStage::None;
    /// The season before was given up.
    bool penalty = false;
    /// A team's number is its place here, from 1.
    std::vector<int> teamIds;
    /// The regular season.
    std::vector<Fixture> games;
    int roundsPlayed = 0;
    std::vector<Series> series;
    /// The individual titles that the player's team won.
    int titleCnt = 0;

    /// Until when the client is kept waiting for the new league or the unseen game.
    Time readyAt = 0;
    std::optional<UnseenGame> unseen;
    /// What is still to be shown of the last game: the club house's news, and the table's movement.
    bool feedsDue = false, roundEnded = false;
    FIELDS(id, no, grade, stage, penalty, teamIds, games, roundsPlayed, series, titleCnt, readyAt, unseen, feedsDue,
           roundEnded)

    int rounds() const { return games.back().roundNo; }
    bool isRegular() const { return series.empty(); }
    /// The first that is undecided, or else the last.
    std::size_t seriesIndex() const;
    int championId() const { return isRegular() ? 0 : series.back().winnerId; }
    /// The player's, while the stage is Ready.
    const Fixture& nextGame() const;

    /// The regular season's.
    std::vector<Standing> table() const { return standingsOf(teamIds, games); }
    std::vector<Standing> tableBeforeLastRound() const;
    /// Once there is a champion: the seeds by how far they got.
    std::vector<Standing> finalTable() const;
};

/// The client's LeagueRecord.
struct PastSeason {
    int grade = 0;
    std::string gradeName;
    int rank = 0, winCnt = 0, drawCnt = 0, loseCnt = 0;
    FIELDS(grade, gradeName, rank, winCnt, drawCnt, loseCnt)
};

/// What outlasts a season, for computer teams too.
struct Career {
    static constexpr auto kKind = "leagueCareer";
    int id = 0;
    /// The latest first.
    std::vector<PastSeason> past;
    /// The computer teams of each grade that the team has played in. They are its own, and stay.
    std::map<int, std::vector<int>> rivals;
    /// Championships of the top grade in a row.
    int contChampCnt = 0, maxContChampCnt = 0;
    FIELDS(id, past, rivals, contChampCnt, maxContChampCnt)
};

/// A team's players' totals in the season that it is in.
struct SeasonStats {
    static constexpr auto kKind = "leagueStats";
    int id = 0;
    SeasonRecords regular, postSeason;
    FIELDS(id, regular, postSeason)
};

/// Begins a season in the team's grade, with everybody rested.
void createSeason(World& world, Team& me, Season& season);

/// Plays the player's next game, in the regular season with the rest of its round, and leaves it `unseen`.
void playNextGame(World& world, Team& me, Season& season);

/// Moves on from a stage that only waits for the player's OK; does nothing in any other.
void proceed(World& world, Team& me, Season& season);

/// The client's LeagueReward.
struct Prize {
    std::string rewardName;
    int ap = 0;
    FIELDS(rewardName, ap)
};

/// For a season that has its champion.
struct SeasonOutcome {
    Standing standing;
    int nextGrade = 0;
    std::vector<Prize> prizes;
    /// The prizes together, and the cards.
    Reward reward;
};

SeasonOutcome outcomeOf(World& world, const Season& season);
/// Both leave the team without a season.
void closeSeason(World& world, Team& me, Season& season, const SeasonOutcome& outcome);
void abandonSeason(World& world, Season& season);

}  // namespace server
