#include <numeric>

#include <gtest/gtest.h>

#include "server/rules/RoundRobin.h"

namespace server {
namespace {

// Sizes of both parities are tried, down to a lone pair.
TEST(RoundRobinTest, EverybodyHostsEverybodyOnceAndNobodyPlaysTwiceInARound) {
    for (const int size : {2, 3, 7, 8, 10}) {
        std::vector<int> ids(size);
        std::iota(ids.begin(), ids.end(), 11);
        // Meetings are ordered pairs, so 11 at home to 12 and 12 at home to 11 are two games.
        // Appearances pair a round with a team.
        std::set<std::pair<int, int>> meetings, appearances;
        const std::vector<Fixture> games = roundRobin(ids, 2);
        for (const Fixture& game : games) {
            EXPECT_TRUE(meetings.emplace(game.homeTeamId, game.awayTeamId).second) << size;
            EXPECT_TRUE(appearances.emplace(game.roundNo, game.homeTeamId).second) << size;
            EXPECT_TRUE(appearances.emplace(game.roundNo, game.awayTeamId).second) << size;
        }
        EXPECT_EQ(std::ssize(games), size * (size - 1));
        // With an odd size somebody sits out each round, so it takes as many rounds as the next
        // even size: 14 for 7 as for 8.
        EXPECT_EQ(games.back().roundNo, 2 * (size + size % 2 - 1));
    }
}

TEST(RoundRobinTest, TheTableCountsFinishedGamesAndBreaksEveryTie) {
    using enum FixtureStatus;
    // Teams 3 and 2 both won, but by 9-0 and 3-2. Teams 5 and 6 drew with each other, so the lower
    // id goes first. The unfinished game of 1 and 3 counts for neither.
    const auto table =
        standingsOf({1, 2, 3, 4, 5, 6},
                    {{1, 1, 2, 2, 3, Finished}, {1, 3, 4, 9, 0, Finished}, {1, 6, 5, 4, 4, Finished}, {2, 1, 3}});
    std::vector<int> order;
    for (const Standing& standing : table) order.push_back(standing.teamId);
    EXPECT_EQ(order, (std::vector{3, 2, 5, 6, 1, 4}));
    EXPECT_EQ(standingOf(table, 6).rank, 4);
    EXPECT_EQ(standingOf(table, 6).drawCnt, 1);
    EXPECT_EQ(standingOf(table, 1).drawCnt, 0);
    EXPECT_EQ(standingOf(table, 3).winScore() - standingOf(table, 1).winScore(), 1.0);
}

}  // namespace
}  // namespace server
