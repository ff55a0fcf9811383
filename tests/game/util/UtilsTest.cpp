/*
 * Checks the helpers that fill a layout's context with player and game texts, and the
 * notifications planned from the team's counters. The context tests build a model from a reply,
 * run the helper and read single keys back. The notification test sets the team in the game
 * context first, because the push manager takes the counters from there, and then looks at what
 * the fixture's shell has recorded.
 */
#include "core/GameContext.h"
#include "kiv/ui/NodeContext.h"
#include "model/Team.h"
#include "model/TeamPlayer.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"
#include "tests/support/game/ModelTest.h"
#include "util/GameUtils.h"
#include "util/LocalPushManager.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

using UtilsTest = ModelTest;

TEST_F(UtilsTest, PlayersAreShownByTheirCategory) {
    // Training of +3 and -2 makes both signs visible: power reads 70 + 3 = 73, and the marks are
    // "(+3)" and "(-2)". An untouched stat such as speed gives an empty mark, so the joined text
    // has no third part.
    const TeamPlayer batter(
        fielder(1).text("playerType", "J").text("seasonCode", "S").set("trPower", 3).set("trDf", -2));
    EXPECT_EQ(PlayerUtils::getFullName(batter, 3), "`09S 남궁하");
    NodeContext ctx;
    PlayerUtils::setDetail(batter, &ctx, StatType::CURRENT);
    PlayerUtils::setUpStats(batter, &ctx, StatType::CURRENT);
    EXPECT_EQ(ctx.getInt("power"), 73);
    EXPECT_EQ(ctx.getStr("upPower") + ctx.getStr("upDf") + ctx.getStr("upSpeed"), "(+3)(-2)");
    EXPECT_EQ(ctx.getStr("dfB1"), "c");
    // A position the fielder has no grade for sets no key at all, not an empty one.
    EXPECT_FALSE(ctx.containsStr("dfOF"));

    const Player thrower(pitcher(2, "RP").text("ballStr", "직구|S,?,커브|B").text("throwHand pitchingType", "L"));
    PlayerUtils::setDetail(thrower, &ctx, StatType::CURRENT);
    EXPECT_EQ(ctx.getStr("hand"), "좌사우타");
    // The grade is stored in lower case, "b" for the reply's "B".
    EXPECT_EQ(ctx.getStr("ballName2") + ctx.getStr("ballGrade2"), "커브b");
}

TEST_F(UtilsTest, TheLineScoreMarksWhatWasNotPlayed) {
    Reply reply = Reply()
                      .text("gameType replayData winStatus", "LOSE")
                      .set("homeruns stealBases", "[]")
                      .set("momPlayerId winningHitterId showSeasonRecord", 0);
    // Both sides need the same keys, so the side's name is put into each of them. The score of 12
    // has two digits on purpose.
    for (const char* side : {"home", "away"}) {
        reply
            .set(fmt::format("{0}Players {0}SeasonRecords {0}GameRecords {0}FielderIds {0}PitcherIds {0}Startings",
                             side),
                 "[]")
            .set(fmt::format("{0}Score {0}CpId", side), 12)
            .set(fmt::format("{0}FgColor {0}BgColor", side), "null")
            .set(fmt::format("{}Team", side), Reply().set("teamId", 1).text("teamName badgeCode", side).str());
    }
    const GameResult result(reply);
    // The reply says "null" for the colour, which is replaced by a default.
    EXPECT_EQ(result.away.bgColor, "(41,41,41)");

    ScoreBoard board;
    // Innings count from 1. The runs for 0 and 13 lie outside the board and are dropped, which is
    // why the total is 2 and not 6.
    for (int inning : {0, 9, 13}) board.away.setInning(inning, 2);
    board.updateR();
    NodeContext ctx;
    GameUtils::setContextForScoreBoard(&ctx, result, board);
    GameUtils::setContextForResult(&ctx, result);
    // Away bats first, so its ninth shows the 2 while the home half, not played, shows a dash. The
    // tenth was not reached and stays blank. A score is split into digits for separate images or
    // labels: 12 gives "1" and "2".
    for (auto [key, text] : {std::pair{"sbUp9", "2"},
                             {"sbDown9", "-"},
                             {"sbUp10", " "},
                             {"sbUpR", "2"},
                             {"homeScore1", "1"},
                             {"homeScore2", "2"},
                             {"awayTeamName", "away"}}) {
        EXPECT_EQ(ctx.getStr(key), text) << key;
    }
    EXPECT_EQ(ctx.getInt("winStatus"), 1);
}

TEST_F(UtilsTest, NotificationsFollowTheCounters) {
    const auto team = std::make_shared<Team>();
    const int64_t started = GameContext::getInstance()->getTime() - 100'001;
    // Five are missing at 300 seconds each, 1500 in all, and about 100 have passed, which leaves
    // 1400. The extra millisecond makes it 1,399,999 ms, so dropping the part second would give
    // 1399.
    team->energy = team->ticket = {.value = 5, .max = 10, .period = 300, .refillTime = started};
    GameContext::getInstance()->setTeam(team);
    LocalPushManager* pushes = LocalPushManager::sharedManager();
    // The manager is shared, so each kind is switched on explicitly instead of relying on its
    // present setting.
    for (const auto enable : {&LocalPushManager::setEnergyPushEnabled, &LocalPushManager::setTicketPushEnabled,
                              &LocalPushManager::setSrPushEnabled})
        (pushes->*enable)(true);
    pushes->registerRefillablePushes();
    // Each kind keeps its id from one launch and one version to the next, which cancel what an earlier one set.
    pushes->registerScoutReportPush(GameContext::getInstance()->getTime() + 60'000);
    EXPECT_EQ(shell.notifications.at(10001).seconds, 1400);
    EXPECT_EQ(shell.notifications.at(10002).seconds, 1400);
    EXPECT_EQ(shell.notifications.at(10003).seconds, 60);

    pushes->setTicketPushEnabled(false);
    // The stored flag is the reverse of the setting: it says disabled.
    EXPECT_TRUE(shell.bools["ticketPushDisabled"]);
    // A full counter has nothing to announce. With tickets switched off as well, the scouting
    // report's notification is the one left.
    team->energy.value = 10;
    pushes->registerRefillablePushes();
    EXPECT_EQ(shell.notifications.size(), 1U);
    pushes->setSrPushEnabled(false);
    EXPECT_TRUE(shell.notifications.empty());
    // Restores the shared manager's settings for whatever runs after this test.
    pushes->setTicketPushEnabled(true);
    pushes->setSrPushEnabled(true);
}

}  // namespace
}  // namespace dugout
