#pragma once

#include "server/base/Fields.h"

// Schedules and tables of competitions in which everybody meets everybody.
namespace server {

enum class FixtureStatus { Ready, Finished, Canceled };
ENUM_NAMES(FixtureStatus, "READY", "FINISHED", "CANCELED")

/// A game of a schedule, under the names of the client's LeagueGame and FriendLeagueGame.
struct Fixture {
    int roundNo = 0;
    int homeTeamId = 0, awayTeamId = 0;
    int homeScore = 0, awayScore = 0;
    FixtureStatus status = FixtureStatus::Ready;
    FIELDS(roundNo, homeTeamId, awayTeamId, homeScore, awayScore, status)

    bool involves(int teamId) const { return homeTeamId == teamId || awayTeamId == teamId; }
    bool isFinished() const { return status == FixtureStatus::Finished; }
    /// 0 unless it has been won.
    int winnerId() const { return homeScore == awayScore ? 0 : homeScore > awayScore ? homeTeamId : awayTeamId; }
    void finish(int homeRuns, int awayRuns);
};

/// Every pair meets once in each leg, the host changing from leg to leg. Rounds count from 1, and the games come in
/// their order. Of an odd number of teams one sits out each round.
std::vector<Fixture> roundRobin(std::vector<int> teamIds, int legs);

struct Standing {
    int teamId = 0;
    int rank = 0;
    int winCnt = 0, drawCnt = 0, loseCnt = 0;
    int runMargin = 0;
    FIELDS(teamId, rank, winCnt, drawCnt, loseCnt, runMargin)

    /// The difference between two teams' is how many games one is behind the other.
    double winScore() const { return (winCnt - loseCnt) / 2.0; }
};

/// The table after the finished games, leader first: by win score, wins, run margin and then the order of `teamIds`, so
/// that no two teams share a rank.
std::vector<Standing> standingsOf(const std::vector<int>& teamIds, const std::vector<Fixture>& games);
/// The team must be in the table.
const Standing& standingOf(const std::vector<Standing>& table, int teamId);

}  // namespace server
