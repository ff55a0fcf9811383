/*
 * Exercises how a single player's ratings and a team's roster respond to server replies built in
 * memory. The player tests set a few keys and compare the sums at each StatType, while the roster
 * tests start from the same sample team and move players by id. Lineup slots hold ids, so a
 * refused or successful move shows in the id lists, in flags such as goodBO on the players, and in
 * isModified. Moves build on each other within a test, so the order of the calls matters there.
 */
#include "AppContext.h"
#include "model/TeamRoster.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using PlayerTest = ModelTest;
using RosterTest = ModelTest;
using testing::ElementsAre;

TEST_F(PlayerTest, EachStatTypeIncludesItsOwnBonuses) {
    // The expected overall rises by 2 from NATIVE to PURE and by 4 from PURE to DECK, the same
    // amounts as deckBufStat and seasonBufStat. Power gains 18 from NATIVE to CURRENT: 2 and 4
    // from those two, 10 from the item, which leaves 2.
    TeamPlayer player(fielder(1)
                          .set("trPower", 5)
                          .set("upgradeStat", 1)
                          .set("deckBufStat", 2)
                          .set("seasonBufStat", 4)
                          .text("feeling", "G1"));
    player.itemBufStats.power = 10;

    EXPECT_EQ(player.getOverall(StatType::NATIVE), 72);
    EXPECT_EQ(player.getOverall(StatType::PURE), 74);
    EXPECT_EQ(player.getOverall(StatType::DECK), 78);
    EXPECT_EQ(player.getOverall(StatType::CURRENT), 82);
    EXPECT_EQ(player.getPower(StatType::NATIVE), 76);
    EXPECT_EQ(player.getPower(StatType::CURRENT), 94);
    EXPECT_EQ(player.getDfStat(DefPos::B1, StatType::CURRENT), 88);
    // The bonuses that lift first base do not lift a position rated at nothing: it stays 0.
    EXPECT_EQ(player.getDfStat(DefPos::C, StatType::CURRENT), 0);
}

TEST_F(PlayerTest, OnlyTheWorstCircumstanceCounts) {
    // Good circumstances do add up, since goodBO gives 2 alone and 4 with a G2 feeling. The first
    // rows hold a penalty, which keeps the sum below zero even where the feeling is good.
    const std::pair<Reply, int> cases[] = {
        {fielder(1).set("injuryState", 1).text("feeling", "B3"), -7},
        {fielder(1).set("tiredness", 90).text("feeling", "G2"), -5},
        {fielder(1).set("tiredness", 60), -3},
        {fielder(1).set("badBullpen", "true").text("feeling", "G2"), -1},
        {fielder(1).set("goodBO", "true").text("feeling", "G2"), 4},
        {fielder(1).set("goodBO", "true"), 2},
    };
    for (const auto& [reply, bonus] : cases) EXPECT_EQ(TeamPlayer(reply).getOverallUp(StatType::CURRENT), bonus);
}

// A damaged reply may carry numbers at the end of the range; what they add up to stops there too.
TEST_F(PlayerTest, RatingsAtTheEndOfTheRangeAddUpWithoutWrapping) {
    // Plain int addition past this value would be undefined behaviour in C++, so the sums have to
    // saturate. The remaining bonus is a difference and therefore stops at the lower end instead.
    constexpr int kMost = std::numeric_limits<int>::max();
    const TeamPlayer player(fielder(1)
                                .set("upgradeStat", kMost)
                                .set("deckBufStat", kMost)
                                .set("seasonBufStat", kMost)
                                .set("power trPower trContact", kMost)
                                .text("feeling", "G1"));
    EXPECT_EQ(player.getOverallUp(StatType::CURRENT), kMost);
    EXPECT_EQ(player.getPower(StatType::NATIVE), kMost);
    EXPECT_EQ(player.getRemainBonusStat(), std::numeric_limits<int>::min());
    EXPECT_EQ(player.getOverall(StatType::CURRENT), kMost);
    EXPECT_EQ(player.getPowerUp(StatType::CURRENT), kMost);
}

TEST_F(PlayerTest, AStarterRestsOnlyWhereThereIsARotation) {
    const TeamPlayer starter(pitcher(1, "SP").set("spState", 1).set("tiredness", 60));
    EXPECT_EQ(starter.getState(), PlayerState::TIRED);
    // The location lives in the shared context and is read when getState is called, so the same
    // const player answers differently before and after this line.
    AppContext::sharedContext()->setLocation("LEAGUE");
    EXPECT_EQ(starter.getState(), PlayerState::RESTING);
}

TEST_F(PlayerTest, CostBandsAndTopPosition) {
    // Both ends are open: -5 costs 1 like 49, and 130 costs 7 like 100. Spelling out the pair type
    // in the first element is enough, as the others take the deduced type.
    for (auto [overall, cost] : {std::pair{-5, 1}, {49, 1}, {50, 2}, {99, 6}, {100, 7}, {130, 7}}) {
        EXPECT_EQ(Player::getCost(overall), cost) << overall;
    }
    // Two positions tie at 80 and B1 wins over SS. On the next line an unknown pitcher role falls
    // back to the name for a closer.
    EXPECT_EQ(Player(fielder(1).set("dfB1 dfSS", 80)).getPosStr(), "B1");
    EXPECT_EQ(Player(pitcher(1, "?")).getPosName(), "마무리");
}

TEST_F(RosterTest, AReserveNeedsThePositionAndMustBeAnotherPerson) {
    TeamRoster team(roster());
    EXPECT_FALSE(team.substituteFielder(2, 5)) << "no outfielder";
    EXPECT_FALSE(team.substituteFielder(3, 5)) << "his person is on first base";
    // A refused move must leave the roster untouched, or the user would be asked to save nothing.
    EXPECT_FALSE(team.isModified());
    EXPECT_EQ(team.getSubstituteFielders(2).size(), 1u);

    // The clash of persons that kept player 5 out of slot 3 does not arise here, because the
    // player he clashes with is the one who leaves.
    EXPECT_TRUE(team.substituteFielder(1, 5));
    EXPECT_THAT(team.getStartingIds(), ElementsAre(5, 2, 3));
    EXPECT_TRUE(team.getPlayer(5)->goodBO);
    EXPECT_TRUE(team.isModified());
}

TEST_F(RosterTest, StartersExchangeSlotsFreelyButPositionsOnlyWhenBothCan) {
    TeamRoster team(roster());
    // Between two starters the position travels with the player, so the first slot now reads DH.
    // Player 1 loses goodBO because the flag depends on the slot he bats in.
    EXPECT_TRUE(team.substituteFielder(1, 3));
    EXPECT_EQ(team.startings[0].pos, "DH");
    EXPECT_FALSE(team.getPlayer(1)->goodBO);
    EXPECT_TRUE(team.substituteFielder(1, 3));
    // Exchanging twice restores the lineup, and isModified goes back to false: it reflects a
    // difference from the starting state, not that a move took place.
    EXPECT_FALSE(team.isModified());

    EXPECT_FALSE(team.swapFirstFielderPosition(1, 2));
    // Here the positions change hands and the batting order stays, the reverse of
    // substituteFielder between starters.
    EXPECT_TRUE(team.swapFirstFielderPosition(1, 3));
    EXPECT_EQ(team.startings[0].position, RosterPosition::DH);
    EXPECT_THAT(team.getStartingIds(), ElementsAre(1, 2, 3));
}

TEST_F(RosterTest, PitchersMoveWithinTheirGroup) {
    TeamRoster team(roster());
    EXPECT_FALSE(team.substitutePitcher(11, 13));
    // From 11, 12, 13, 14 this gives 11, 12, 14, 13, and the next move puts 15 in the place of 14.
    // Both exchanged pitchers are flagged as misplaced, and 14 loses the flag once he is off the
    // staff.
    EXPECT_TRUE(team.substitutePitcher(13, 14));
    EXPECT_TRUE(team.getPlayer(13)->badBullpen && team.getPlayer(14)->badBullpen);
    EXPECT_TRUE(team.substitutePitcher(14, 15));
    EXPECT_FALSE(team.getPlayer(14)->badBullpen);
    EXPECT_THAT(team.getStaffIds(), ElementsAre(11, 12, 15, 13));
}

TEST_F(RosterTest, AnIdWithoutAPlayerIsSkipped) {
    TeamRoster team(roster());
    team.removePlayer(1);
    team.removePlayer(12);
    // The lineup and staff have seven places, 1 to 3 and 11 to 14. Two ids now lead to no player,
    // so five ratings of 70 remain, and a move naming a missing player is refused.
    EXPECT_EQ(team.getOverall(), 5 * 70);
    EXPECT_EQ(team.getStartingPitcher(), nullptr);
    EXPECT_FALSE(team.substituteFielder(1, 4));
    EXPECT_FALSE(team.substitutePitcher(11, 12));
}

TEST_F(RosterTest, AnUpdatedPlayerTakesOnWhatItsPlaceGives) {
    CompetitionRoster team(roster().set("autoLoaded lock", "true"));
    // The stats are set before the new player arrives, so the roster has to remember them and hand
    // them to later arrivals.
    team.setItemBufStats({.power = 3});
    const auto player = std::make_shared<TeamPlayer>(fielder(1).set("lv", 5));
    team.updatePlayer(player);

    // The very object passed in joins the roster, not a copy, which is why the checks below can
    // look at it through the local pointer.
    EXPECT_EQ(team.getPlayers().front(), player);
    EXPECT_EQ(player->itemBufStats.power, 3);
    EXPECT_TRUE(player->goodBO);
    EXPECT_FALSE(player->isLvUp());
}

}  // namespace
}  // namespace dugout
