#pragma once

#include <optional>

#include "server/live/Games.h"
#include "server/live/Tactics.h"
#include "server/rules/Roster.h"

// What a team keeps of the challenge and the competition.
namespace server {

struct PvpLine {
    std::string teamName, badgeCode;
    int winCnt = 0, drawCnt = 0, loseCnt = 0, pvpPoint = 0, rank = 0;
    bool me = false;
    FIELDS(teamName, badgeCode, winCnt, drawCnt, loseCnt, pvpPoint, rank, me)
};

struct PvpRecentGame {
    std::string date, otherTeamName, otherBadgeCode;
    int homeScore = 0, awayScore = 0;
    std::string winStatus;
    FIELDS(date, otherTeamName, otherBadgeCode, homeScore, awayScore, winStatus)
};

enum class BoutState { None, Waiting, Loading, Tactic, Playing, Finished };
ENUM_NAMES(BoutState, "NONE", "WAIT", "LOADING", "TACTIC", "PLAYING", "FINISHED")

/// A team's games in one of the two modes: a person's, or one of the computer-run teams', which has no line-up of
/// its own.
struct Arena {
    int id = 0;
    int seasonNo = 0;
    int point = 0, winCnt = 0, drawCnt = 0, loseCnt = 0;
    std::vector<PvpRecentGame> recentGames;
    /// The last season's final line, with its reward until it has been shown.
    std::optional<PvpLine> prevRecord;
    std::optional<Reward> reward;
    /// The mode's own line-up; none until the team first comes.
    std::optional<Lineup> lineup;
    /// The games of rest that the starters of that line-up still need in this mode, by player id.
    std::map<int, int> spStates;
    bool autoLoaded = false;

    BoutState state = BoutState::None;
    Time since = 0;
    int opponentId = 0;
    int loadingReports = 0;
    std::vector<KeyTactic> myOffers, theirOffers;
    int gameId = 0;
    /// The competition's roster stays as it is for the rest of the event.
    bool locked = false;

    int games() const { return winCnt + drawCnt + loseCnt; }
    Keys keys() const { return {{"season", seasonNo}}; }
};

/// A team's players' totals in the running season of one of the two modes, under the team's id.
struct ArenaStats {
    int id = 0;
    int seasonNo = 0;
    SeasonRecords players;
};

struct PvpStats : ArenaStats {
    static constexpr auto kKind = "pvpStats";
    FIELDS(id, seasonNo, players)
};

struct CompetitionStats : ArenaStats {
    static constexpr auto kKind = "competitionStats";
    FIELDS(id, seasonNo, players)
};

/// The computer-run teams of one of the two modes, who stand in for other people and play on among themselves. They
/// are made once and stay from season to season.
struct ArenaPool {
    int id = 0;
    std::vector<int> teamIds;
    /// The season that they play in, and up to when its games among them have been played.
    int seasonNo = 0;
    Time playedUntil = 0;
};

struct PvpPool : ArenaPool {
    static constexpr auto kKind = "pvpPool";
    FIELDS(id, teamIds, seasonNo, playedUntil)
};

struct CompetitionPool : ArenaPool {
    static constexpr auto kKind = "competitionPool";
    FIELDS(id, teamIds, seasonNo, playedUntil)
};

/// The challenge: seasons with a table of points.
struct Pvp : Arena {
    static constexpr auto kKind = "pvp";
    using Totals = PvpStats;
    using Pool = PvpPool;
    static constexpr auto kName = "PVP";
    static constexpr GameType kType = GameType::Pvp;
    FIELDS(id, seasonNo, point, winCnt, drawCnt, loseCnt, recentGames, prevRecord, reward, lineup, spStates, autoLoaded,
           state, since, opponentId, loadingReports, myOffers, theirOffers, gameId, locked)
};

/// The competition: a few hours of each season, ranked by wins, until too many losses put a team out. Its roster is
/// locked for the event once the team agrees.
struct Competition : Arena {
    static constexpr auto kKind = "competition";
    using Totals = CompetitionStats;
    using Pool = CompetitionPool;
    static constexpr auto kName = "COMPETITION";
    static constexpr GameType kType = GameType::Competition;
    FIELDS(id, seasonNo, point, winCnt, drawCnt, loseCnt, recentGames, prevRecord, reward, lineup, spStates, autoLoaded,
           state, since, opponentId, loadingReports, myOffers, theirOffers, gameId, locked)
};

struct EventWindow {
    Time start = 0, end = 0;
};

/// The competition that runs now, or else the next one.
EventWindow nextCompetition(World& world);

}  // namespace server
