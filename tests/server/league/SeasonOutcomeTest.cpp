#include "server/league/LeagueTuning.h"
#include "server/league/Season.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

constexpr int kOthers = 1000;

// A finished season of eight in which my team came `rank`-th: with no regular game played the table is the order of
// the teams, and each post-season series is won by its host, so that the final table keeps that order.
Season finishedAt(int myId, int grade, int rank) {
    Season season{.id = myId, .grade = grade, .stage = SeasonStage::Champion};
    for (int place = 1; place <= 8; ++place) season.teamIds.push_back(place == rank ? myId : kOthers + place);
    const std::vector<int>& ids = season.teamIds;
    season.series = {{.hostId = ids[2], .challengerId = ids[3], .winnerId = ids[2]},
                     {.hostId = ids[1], .challengerId = ids[2], .winnerId = ids[1]},
                     {.hostId = ids[0], .challengerId = ids[1], .winnerId = ids[0]}};
    return season;
}

class SeasonOutcomeTest : public ServerTest {};

TEST_F(SeasonOutcomeTest, TheTopTwoGoUpTheBottomTwoGoDownAndTheEndsOfTheLadderHold) {
    withTeam([&](World& world, Team& team) {
        const LeagueTuning& tuning = world.tuning<LeagueTuning>();
        ASSERT_EQ(tuning.teams, 8);
        ASSERT_EQ(tuning.promotedRanks, 2);
        ASSERT_EQ(tuning.relegatedRanks, 2);
        const int top = topGrade(world);
        ASSERT_GE(top, 3);
        // For each rank: the grade after a season in the lowest grade, in the second and in the top one.
        const std::array<std::array<int, 3>, 8> next{{
            {2, 3, top},
            {2, 3, top},
            {1, 2, top},
            {1, 2, top},
            {1, 2, top},
            {1, 2, top},
            {1, 1, top - 1},
            {1, 1, top - 1},
        }};
        for (int rank = 1; rank <= 8; ++rank) {
            const std::array grades{1, 2, top};
            for (std::size_t at = 0; at < grades.size(); ++at) {
                SCOPED_TRACE(fmt::format("rank {} in grade {}", rank, grades[at]));
                const SeasonOutcome outcome = outcomeOf(world, finishedAt(team.id, grades[at], rank));
                EXPECT_EQ(outcome.standing.rank, rank);
                EXPECT_EQ(outcome.nextGrade, next[rank - 1][at]);
            }
        }
    });
}

TEST_F(SeasonOutcomeTest, ClosingASeasonMovesTheTeamAndKeepsTheLatestFiveSeasons) {
    withTeam([&](World& world, Team& team) {
        team.grade = 2;
        for (const int rank : {8, 1, 4, 7, 2, 3, 6}) {
            Season& season = world.of<Season>(team.id);
            season = finishedAt(team.id, team.grade, rank);
            const int before = team.grade;
            closeSeason(world, team, season, outcomeOf(world, season));
            EXPECT_EQ(team.grade, std::clamp(before + (rank <= 2) - (rank >= 7), 1, topGrade(world))) << rank;
        }
        std::vector<int> ranks;
        for (const PastSeason& past : world.of<Career>(team.id).past) ranks.push_back(past.rank);
        EXPECT_EQ(ranks, (std::vector{6, 3, 2, 7, 4}));
    });
}

}  // namespace
}  // namespace server
