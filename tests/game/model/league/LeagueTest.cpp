/*
 * Replays post season series written as short strings and compares the resulting bracket, then
 * checks the renumbering of a league table. Each string becomes a list of games, the lists go into
 * a reply under the key of their series, and the bracket works out from them who is dropped and
 * who is champion.
 */
#include "model/league/PostSeasonBracket.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

// One letter a game: won by the host or the challenger, tied, or ready. Seeds serve as team ids.
std::vector<Reply> series(int host, int challenger, const std::string& games) {
    std::vector<Reply> list;
    // Odd games are played at the host and even ones at the challenger, so in "hc" both winners
    // are the home team. Scores come from comparisons and are 0 or 1. A tie and an unplayed game
    // both read 0:0, and only the status tells them apart.
    for (int no = 0; const char game : games) {
        const bool atHost = ++no % 2 != 0;
        list.push_back(Reply()
                           .set("roundNo", no)
                           .set(atHost ? "homeTeamId" : "awayTeamId", host)
                           .set(atHost ? "awayTeamId" : "homeTeamId", challenger)
                           .set(atHost ? "homeScore" : "awayScore", game == 'h')
                           .set(atHost ? "awayScore" : "homeScore", game == 'c')
                           .text("status", game == '-' ? "READY" : "FINISHED"));
    }
    return list;
}

TEST(LeagueTest, TheBracketFollowsTheWinnersUpTheLadder) {
    // The dropped array is indexed by seed minus one, so "cc-" between 3 and 4 sets its third
    // entry. Two ties drop seed 4 with a game still to play: a tie helps the host. Empty braces
    // mean nobody dropped and no champion. In the last row seed 1 wins games 1, 3 and 5 and takes
    // the title 3 to 2.
    const struct {
        Reply games;
        const char* lineCode;
        std::array<bool, 4> dropped;
        std::optional<int> champion;
    } cases[] = {
        {Reply(), "2200000", {}, {}},
        {Reply().list("SP", series(3, 4, "hc-")), "2200000", {}, {}},
        {Reply().list("SP", series(3, 4, "cc-")), "2122000", {false, false, true, false}, {}},
        {Reply().list("SP", series(3, 4, "tt-")), "1222000", {false, false, false, true}, {}},
        {Reply().list("SP", series(3, 4, "cc-")).list("PO", series(2, 4, "chc")).list("CS", series(1, 4, "ccc--")),
         "2020210",
         {true, true, true, false},
         4},
        {Reply().list("SP", series(3, 4, "hh-")).list("PO", series(2, 3, "cc-")).list("CS", series(1, 3, "hchch")),
         "0110120",
         {false, true, true, true},
         1},
    };
    for (const auto& expected : cases) {
        // Adds the reply to any failure below, as the rows have no names of their own.
        SCOPED_TRACE(expected.games.str());
        const PostSeasonBracket bracket(PostSeasonGameList(JSONNode::parse(expected.games.str()).value()));
        EXPECT_EQ(bracket.getLineCode(), expected.lineCode);
        EXPECT_EQ(bracket.dropped, expected.dropped);
        EXPECT_EQ(bracket.championId, expected.champion);
    }
}

TEST(LeagueTest, MissingAndRepeatedRanksAreRenumberedInOrder) {
    std::vector<Reply> lines;
    for (const int rank : {7, 2, 2, 0}) {
        lines.push_back(Reply()
                            .set("rank", rank)
                            .text("teamName badgeCode", "")
                            .set("teamId no winCnt loseCnt drawCnt prevRank overall ownTeam winScore", 0));
    }
    LeagueTeamList teams(JSONNode::parse(Reply().list("teams", lines).str()).value()["teams"]);
    // The member pointer selects the field to renumber. In order of value, 0 becomes 1, the two
    // teams at 2 become 2 and 3 in the order they are listed, and 7 becomes 4. The teams
    // themselves keep their places in the list.
    teams.renumber(&LeagueTeam::rank);
    std::vector<int> ranks;
    for (const auto& team : teams) ranks.push_back(team->rank);
    EXPECT_EQ(ranks, (std::vector{4, 2, 3, 1}));
}

}  // namespace
}  // namespace dugout
