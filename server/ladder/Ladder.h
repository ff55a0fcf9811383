#pragma once

#include "server/base/Key.h"
#include "server/live/BoxScore.h"
#include "server/live/Tactics.h"

namespace server {

struct Team;
class World;

/// The season that everybody plays in, and the one before it, whose prizes may still be waiting.
struct LadderSeason {
    static constexpr auto kKind = "ladderSeason";

    struct Dates {
        int no = 0;
        int year = 0;
        Time startAt = 0, endAt = 0;
        FIELDS(no, year, startAt, endAt)
    };

    int id = 0;
    Dates current, previous;
    /// Up to when the computer-run teams have played.
    Time playedUntil = 0;
    FIELDS(id, current, previous, playedUntil)
};

/// One game of a team's season, from its side.
struct LadderGameRecord {
    Time at = 0;
    int otherTeamId = 0;
    int myScore = 0, otherScore = 0;
    int point = 0;
    FIELDS(at, otherTeamId, myScore, otherScore, point)
};

/// Where a person's game stands, under the names of the client's states.
enum class LadderPhase { None, Matching, Tactic, Playing, Finished };
ENUM_NAMES(LadderPhase, "NONE", "MATCHING", "TACTIC", "PLAYING", "FINISHED")

/// A team's place in the ladder, under the team's id. Computer-run teams are entrants from the first season on.
struct LadderEntrant {
    static constexpr auto kKind = "ladderEntrant";
    /// In a point log, a day still to come.
    static constexpr int kNoPoint = -1;

    int id = 0;
    bool computer = false;
    /// 0 until the team joins a season.
    int seasonNo = 0;
    std::string groupCode;
    int point = 0;
    int winCnt = 0, drawCnt = 0, loseCnt = 0;
    /// The points at the end of each day of the season, the running one last.
    std::vector<int> dayPoints;
    /// Today's gain, for the jump-up board.
    int today = 0, todayGames = 0, todayDelta = 0;
    std::vector<LadderGameRecord> atkGames, defGames;
    int defenceLosses = 0;
    Time shieldUntil = 0;
    /// Times joined in each group for newcomers.
    std::map<std::string, int> joins;

    /// A person's game in the making.
    LadderPhase phase = LadderPhase::None;
    Time phaseUntil = 0;
    int opponentId = 0;
    std::vector<KeyTactic> offers;
    int gameId = 0;

    /// The season whose prize is waiting, and where the team ended it.
    int prizeSeasonNo = 0;
    int prizeRank = 0;

    FIELDS(id, computer, seasonNo, groupCode, point, winCnt, drawCnt, loseCnt, dayPoints, today, todayGames, todayDelta,
           atkGames, defGames, defenceLosses, shieldUntil, joins, phase, phaseUntil, opponentId, offers, gameId,
           prizeSeasonNo, prizeRank)

    Keys keys() const { return {{"group", groupCode}}; }
};

/// The champions of past seasons, by group.
struct LadderWinner {
    int seasonNo = 0;
    int teamId = 0;
    std::string teamName, badgeCode;
    int winCnt = 0, drawCnt = 0, loseCnt = 0, point = 0;
    FIELDS(seasonNo, teamId, teamName, badgeCode, winCnt, drawCnt, loseCnt, point)
};

struct LadderHonours {
    static constexpr auto kKind = "ladderHonours";
    int id = 0;
    std::map<std::string, std::vector<LadderWinner>> winners;
    /// The top of each group when the last season closed, for those who collect its prize.
    std::map<std::string, std::vector<LadderWinner>> lastTops;
    FIELDS(id, winners, lastTops)
};

/// The running season, with whatever the clock has made due: a new season, and the computer-run teams' games.
LadderSeason& settleLadder(World& world);

/// A group's entrants of the running season, best first. Ties go to the earlier entrant.
std::vector<LadderEntrant*> standingsOf(World& world, const std::string& groupCode);

/// Where the entrant stands in its group, from 1.
int rankOf(World& world, const LadderEntrant& entrant);

/// A person's players' totals in the ladder, under the team's id: those of the season that `seasonNo` names.
struct LadderStats {
    static constexpr auto kKind = "ladderStats";
    int id = 0;
    int seasonNo = 0;
    SeasonRecords players;
    FIELDS(id, seasonNo, players)
};

/// The totals of the season that the entrant plays, begun afresh when that is a new one.
SeasonRecords& seasonRecordsOf(World& world, const LadderEntrant& entrant);

/// A game that nobody watches, as a computer-run team's challenge: both sides get their points, and a person's team
/// its players' lines.
void playBetween(World& world, LadderEntrant& attacker, LadderEntrant& defender);

/// Gives both sides of a game their points and its record. Returns what the first one got.
int scoreLadderGame(World& world, LadderEntrant& attacker, LadderEntrant& defender, int attackerRuns, int defenderRuns);

}  // namespace server
