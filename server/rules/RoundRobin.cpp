/*
 * Builds the schedule of a round robin and works out the table from its games. The table is
 * computed afresh from the finished fixtures on each call, so no running totals have to be kept in
 * step with the results.
 */
#include "server/rules/RoundRobin.h"

#include <algorithm>
#include <tuple>

namespace server {
namespace {

// Stands in for the missing opponent when the number of teams is odd, so no real team may have
// this id.
constexpr int kBye = 0;

// Counts a game from one side's view; standingsOf swaps the two scores for the visitors.
void count(Standing& standing, int scored, int allowed) {
    ++(scored > allowed ? standing.winCnt : scored < allowed ? standing.loseCnt : standing.drawCnt);
    standing.runMargin += scored - allowed;
}

}  // namespace

void Fixture::finish(int homeRuns, int awayRuns) {
    homeScore = homeRuns;
    awayScore = awayRuns;
    status = FixtureStatus::Finished;
}

// The circle method: the first team stays in its place while the others move round it.
std::vector<Fixture> roundRobin(std::vector<int> teamIds, int legs) {
    // Five teams take six places and play five rounds a leg, one team resting in each. A single
    // team gets no games, and neither does an empty list.
    if (teamIds.size() % 2 != 0) teamIds.push_back(kBye);
    const int places = static_cast<int>(teamIds.size());
    std::vector<Fixture> games;
    for (int round = 0; round < legs * (places - 1); ++round) {
        for (int pair = 0; pair < places / 2; ++pair) {
            int home = teamIds[pair], away = teamIds[places - 1 - pair];
            // A leg has an odd number of rounds, so the round's parity also changes the first team's host between legs.
            const int turn = pair == 0 ? round : pair + round / (places - 1);
            // With four teams and two legs, the second pair is swapped throughout the first leg
            // and not in the second. The first pair meets unswapped in round index 0 and swapped
            // in 3, where the same two teams come together again.
            if (turn % 2 != 0) std::swap(home, away);
            if (home != kBye && away != kBye) games.push_back({round + 1, home, away});
        }
        // The last team moves to the second place: 1 2 3 4 becomes 1 4 2 3. After a whole leg the
        // order is back where it began, so the next leg repeats the pairings.
        std::rotate(teamIds.begin() + 1, teamIds.end() - 1, teamIds.end());
    }
    return games;
}

std::vector<Standing> standingsOf(const std::vector<int>& teamIds, const std::vector<Fixture>& games) {
    std::vector<Standing> table;
    for (const int id : teamIds) {
        Standing& standing = table.emplace_back(Standing{.teamId = id});
        for (const Fixture& game : games) {
            if (!game.isFinished()) continue;
            if (game.homeTeamId == id) count(standing, game.homeScore, game.awayScore);
            if (game.awayTeamId == id) count(standing, game.awayScore, game.homeScore);
        }
    }
    // Compared from left to right: 3 wins with 1 loss and 2 wins with none both score 1.0, and the
    // 3 wins then lead.
    const auto merit = [](const Standing& standing) {
        return std::tuple(standing.winScore(), standing.winCnt, standing.runMargin);
    };
    // Must be stable, since that is what leaves teams of equal merit in the order of teamIds.
    std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) { return merit(a) > merit(b); });
    for (int rank = 0; Standing & standing : table) standing.rank = ++rank;
    return table;
}

// The result points into the table, so the table must outlive it. A missing team is a mistake of
// the caller, hence an exception and not a refusal.
const Standing& standingOf(const std::vector<Standing>& table, int teamId) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Standing& line) { return line.teamId == teamId; });
    if (found == table.end()) throw std::logic_error("the team is not in the table");
    return *found;
}

}  // namespace server
