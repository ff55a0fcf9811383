/*
 * Tests the friend league records and the controller that picks a screen from a reply. The
 * builders make types, games and a league summary, which the tests combine into larger replies to
 * see what is derived from them: default types, prizes, playable days, and round and game counts.
 * Lookups that find nothing return shared EMPTY objects, while an absent creator is a null
 * pointer. The last test also depends on a flag in the global GameContext.
 */
#include "controller/friendleague/FriendLeagueController.h"
#include "core/GameContext.h"
#include "model/friendleague/FriendLeague.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using FriendLeagueTest = ModelTest;

Reply type(const std::string& typeCode, const std::string& category, const std::string& prizes) {
    // The prizes are passed as JSON text, so a caller can write arrays such as "[0, 5]" directly.
    return Reply()
        .text("typeCode", typeCode)
        .text("category", category)
        .text("name", typeCode)
        .set("sponsorAp joinAp", 100)
        .set("prizes", prizes);
}

Reply game(int home, int away, int homeScore, int awayScore, const std::string& status) {
    return Reply()
        .set("homeTeamId", home)
        .set("awayTeamId", away)
        .set("homeScore", homeScore)
        .set("awayScore", awayScore)
        .text("status", status);
}

Reply league() {
    return Reply()
        .set("friendLeagueId teamCnt", 1)
        .text("title typeName typeCategory", "")
        .set("started hasPassword", "false");
}

Reply mainInfo(int todayGameCnt, int todayGameLimit) {
    return Reply()
        .set("league", league().str())
        .set("todayGameCnt", todayGameCnt)
        .set("todayGameLimit", todayGameLimit)
        .set("totalGameCnt totalGameLimit day todayEndDate", 0)
        .text("rewardImgPath", "null")
        .set("finished", "true");
}

TEST_F(FriendLeagueTest, RecordsReadWhatIsMissingAsNothing) {
    const FriendLeagueList list(Reply().text("dataType", "LIST"));
    EXPECT_TRUE(list.leagues.empty());
    // Asking for a league that is not in the list answers false rather than failing.
    EXPECT_FALSE(list.hasPassword(1));

    const FriendLeague noCreator(league());
    EXPECT_EQ(noCreator.creator, nullptr);

    const FriendLeagueCreateInfo info(
        Reply()
            .set("types",
                 Reply()
                     .list("BASIC", {type("A", "BASIC", "[1]"), type("B", "BASIC", "[]"), type("C", "BASIC", "[0]")})
                     .set("ROOKIE", "[]")
                     .str())
            .set("createAp", 10)
            .text("rewardImgPath", "null"));
    // C is chosen although A is listed first, so the default is not simply the head of its
    // category.
    EXPECT_EQ(info.getDefaultType("BASIC")->typeCode, "C");
    // A category with an empty array and one that is missing give the same answer.
    EXPECT_EQ(info.getDefaultType("ROOKIE"), FriendLeagueType::EMPTY);
    EXPECT_EQ(info.getDefaultType("NONE"), FriendLeagueType::EMPTY);
    EXPECT_EQ(info.getType("B")->category, "BASIC");
    EXPECT_EQ(info.getType("Z"), FriendLeagueType::EMPTY);
    EXPECT_TRUE(info.rewardImgPath.empty());

    // The sums of the three lists are 5, 0 and -4, and only the positive one makes a prize. A
    // single positive entry is not enough, as the 5 beside -9 shows.
    EXPECT_TRUE(FriendLeagueType(type("A", "BASIC", "[0, 5]")).existPrize());
    EXPECT_FALSE(FriendLeagueType(type("A", "BASIC", "[0, 0]")).existPrize());
    EXPECT_FALSE(FriendLeagueType(type("A", "BASIC", "[5, -9]")).existPrize());
}

TEST_F(FriendLeagueTest, APlayableDayIsOneWithGamesLeftWhateverTheFinishedFlag) {
    // Two of three games played leaves one. At 3 of 3 nothing is left, and a limit of 0 must not
    // count as playable either, so the comparison is strict.
    EXPECT_TRUE(FriendLeagueMainInfo(mainInfo(2, 3)).isPlayable());
    EXPECT_FALSE(FriendLeagueMainInfo(mainInfo(3, 3)).isPlayable());
    EXPECT_FALSE(FriendLeagueMainInfo(mainInfo(0, 0)).isPlayable());
}

TEST_F(FriendLeagueTest, TheScheduleCountsFinishedGamesOfBothSidesAndTheNextHomeRound) {
    const FriendLeagueSchedule schedule(
        Reply()
            .list("atkGames", {game(1, 2, 3, 1, "FINISHED"), game(1, 3, 3, 3, "FINISHED"), game(1, 4, 0, 0, "READY")})
            .list("defGames", {game(5, 1, 2, 1, "FINISHED"), game(6, 1, 0, 0, "READY")}));
    // The first two attacking games are finished, so the third is next, and the tie 3:3 counts as
    // finished too. With one finished defence that makes three of five games.
    EXPECT_EQ(schedule.nextAtkRound, 3);
    EXPECT_EQ(schedule.finishedCnt, 3);
    EXPECT_EQ(schedule.totalCnt, 5);
    // Team 2 appears in a game, but the reply carries no team records, so the search finds none.
    EXPECT_EQ(schedule.findTeam(2), FriendLeagueTeam::EMPTY);
}

// A state that opens no screen: none at all without a data type, and an unknown one clears the flag.
TEST_F(FriendLeagueTest, AStateWithoutAScreenLeavesTheFlagOrClearsIt) {
    GameContext* game = GameContext::getInstance();
    // The flag starts out set, so that the first call can be seen to leave it alone and the second
    // to clear it.
    game->setFriendLeagueAvailable(true);
    FriendLeagueController::changeView(Reply().set("info", mainInfo(0, 3).str()));
    EXPECT_TRUE(game->isFriendLeagueAvailable());
    FriendLeagueController::changeView(Reply().text("dataType", "OTHER"));
    EXPECT_FALSE(game->isFriendLeagueAvailable());
}

}  // namespace
}  // namespace dugout
