/*
 * Ranks the players of a league season on a fixed table of boards and picks a most valuable player
 * by one formula. The constructor gathers the regular-season records of the season's teams, and
 * ranked() filters and sorts a copy of that list for the board asked for. The board lists, the
 * awards and the count of titles all draw on ranked(), so they agree on who leads; the champion's
 * best player comes from a separate list of post-season records.
 */
#include "server/league/Leaders.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/base/World.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Wire.h"

namespace server {

struct Leaders::Board {
    const char* code;
    const char* title;
    bool ofPitchers;
    /// What is counted; null for the side's rate, which is the batting average or the earned-run average.
    int PlayerRecord::*count;

    /// Higher is better.
    double merit(const PlayerRecord& record) const {
        // The earned-run average is negated because a lower one is better: 2.50 becomes -2.50 and
        // outranks -4.00.
        return count ? record.*count : ofPitchers ? -record.era() : record.avg();
    }
    std::string text(const PlayerRecord& record) const {
        if (count) return std::to_string(record.*count);
        return ofPitchers ? fmt::format("{:.2f}", record.era()) : fmt::format("{:.3f}", record.avg());
    }
};

namespace {

using Board = Leaders::Board;
using Line = Leaders::Line;

// In the order in which the client's pages name them.
constexpr Board kBoards[] = {
    {"AVG", "타율", false, nullptr},
    {"HR", "홈런", false, &PlayerRecord::batHr},
    {"RBI", "타점", false, &PlayerRecord::batRbi},
    {"SB", "도루", false, &PlayerRecord::batSb},
    {"ERA", "평균자책점", true, nullptr},
    {"W", "승리", true, &PlayerRecord::pitW},
    {"K", "탈삼진", true, &PlayerRecord::pitK},
    {"S", "세이브", true, &PlayerRecord::pitS},
};
constexpr int kBoardLength = 6;
// A rate counts from two at-bats, or an inning pitched, for each round played: a reliever with a few clean innings is
// no leader of the earned-run average.
constexpr int kQualifyingAtBatsPerRound = 2;
constexpr int kQualifyingOutsPerRound = 3;

// Roughly runs above a replacement, so that batters and pitchers can be compared.
double valueOf(const PlayerRecord& record) {
    // batHit counts hits of every length, so the other hit terms add just the extra bases: three
    // hits, one a double and one a home run, plus a walk give 3 + 1 + 3 + 1 = 8. With ten at-bats
    // and three runs batted in, batting is 3.2 + 0.6 - 1.4 = 2.4.
    const int bases = record.batHit + record.bat2b + 2 * record.bat3b + 3 * record.batHr + record.batBb;
    const double batting = 0.4 * bases + 0.2 * (record.batRbi + record.batSb) - 0.2 * (record.batAb - record.batHit);
    // pitIp counts outs, not innings: 27 outs, three earned runs and a win come to 5.94 - 3 + 1 =
    // 3.94.
    const double pitching = 0.22 * record.pitIp - record.pitEr + record.pitW + 0.5 * record.pitS;
    return batting + pitching;
}

// The lines point at the team and into the records, so both must outlive the list and stay where
// they are in memory.
void listPlayers(std::vector<Line>& lines, const Team& team, const SeasonRecords& records) {
    for (const auto& [playerId, record] : records) lines.push_back({&team, playerId, &record});
}

Json holderJson(World& world, const Line& line) {
    return {{"player", cardJson(world, cardOf(world, line.playerId))},
            {"teamName", line.team->name},
            {"badgeCode", line.team->badgeCode}};
}

// Needs at least one line, since the result of max_element is dereferenced. Among equals the first
// one listed wins.
Json mvpJson(World& world, const std::vector<Line>& lines) {
    const Line& best = *std::max_element(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return valueOf(*a.record) < valueOf(*b.record);
    });
    Json records = Json::array();
    for (const Board& board : kBoards) {
        if (board.ofPitchers != cardOf(world, best.playerId).isPitcher()) continue;
        records.push({{"title", board.title}, {"recordStr", board.text(*best.record)}});
    }
    return holderJson(world, best).set("records", records);
}

}  // namespace

Leaders::Leaders(World& world, const Season& season) : world_(world), season_(season) {
    for (const int id : season.teamIds) listPlayers(lines_, teamOf(world, id), world.of<SeasonStats>(id).regular);
}

std::vector<Line> Leaders::ranked(const Board& board) const {
    const int perRound = board.ofPitchers ? kQualifyingOutsPerRound : kQualifyingAtBatsPerRound;
    // A counted board asks for one at-bat or one out. After ten rounds a rate asks for 20 at-bats
    // or 30 outs, which is ten innings.
    const int needed = board.count ? 1 : perRound * season_.roundsPlayed;
    const auto workload = [&](const Line& line) { return board.ofPitchers ? line.record->pitIp : line.record->batAb; };
    std::vector<Line> lines = lines_;
    std::erase_if(lines, [&](const Line& line) { return workload(line) < needed; });
    // Equal figures are settled by valueOf, and lines that are still equal keep the order in which
    // the constructor listed them.
    const auto order = [&](const Line& line) { return std::pair(board.merit(*line.record), valueOf(*line.record)); };
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) { return order(a) > order(b); });
    return lines;
}

Json Leaders::rankJson(const Board& board, const Line& line, int rank) const {
    return holderJson(world_, line)
        .merge({{"rank", rank}, {"recordStr", board.text(*line.record)}, {"myPlayer", line.team->id == season_.id}});
}

Json Leaders::boardsJson() const {
    Json boards = Json::object();
    for (const Board& board : kBoards) {
        Json entries = Json::array();
        for (int rank = 0; const Line& line : ranked(board)) {
            // The list is sorted, so the first zero count ends it; a rate has no such cut.
            if (++rank > kBoardLength || (board.count && line.record->*board.count == 0)) break;
            entries.push(rankJson(board, line, rank));
        }
        boards.append(board.code, entries);
    }
    return boards;
}

Json Leaders::awardJson() const {
    Json fielders = Json::array(), pitchers = Json::array();
    for (const Board& board : kBoards) {
        const std::vector<Line> lines = ranked(board);
        if (!lines.empty()) (board.ofPitchers ? pitchers : fielders).push(rankJson(board, lines.front(), 1));
    }
    return {{"fielders", fielders}, {"pitchers", pitchers}, {"mvp", mvpJson(world_, lines_)}};
}

int Leaders::countTitles(int teamId) const {
    return static_cast<int>(std::count_if(std::begin(kBoards), std::end(kBoards), [&](const Board& board) {
        const std::vector<Line> lines = ranked(board);
        return !lines.empty() && lines.front().team->id == teamId;
    }));
}

// The champion must be decided by now and have post-season records, as mvpJson needs a line to
// choose from.
Json Leaders::championMvpJson() const {
    const Team& champion = teamOf(world_, season_.championId());
    std::vector<Line> lines;
    listPlayers(lines, champion, world_.of<SeasonStats>(champion.id).postSeason);
    return mvpJson(world_, lines);
}

}  // namespace server
