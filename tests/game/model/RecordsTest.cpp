/*
 * Tests the models on their own, without any view: counters that refill with time, tournament
 * phases, the inventory, feeds and the options that set a price. Most are built from a reply and
 * then asked for results at chosen moments or after a change. The options read and write the fake
 * shell, so a newly constructed one shows what was stored.
 */
#include "model/FeedData.h"
#include "model/Inventory.h"
#include "model/Refillable.h"
#include "model/TeamFeed.h"
#include "model/Tournament.h"
#include "model/YearSelectOption.h"
#include "model/market/ScoutingReport.h"
#include "model/market/TradeOption.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using RecordsTest = ModelTest;

TEST(RefillableTest, Refills) {
    // The counter lists value, cap, period in seconds and start of the running period in
    // milliseconds, then optionally the end of a raise and its amount.
    struct Case {
        const char* what;
        Refillable counter;
        int64_t now;
        int value;
        int64_t refillTime;
    };
    const Case cases[] = {
        {"keeps the started period", {3, 10, 300, 1000}, 1'001'000, 6, 901'000},
        {"stops when full", {9, 10, 300, 1000}, 1'001'000, 10, 0},
        {"stopped", {3, 10, 300, 0}, 1'001'000, 3, 0},
        {"above the cap", {12, 10, 300, 1000}, 2000, 12, 0},
        {"ended raise", {9, 10, 1, 1000, 4000, 10}, 99'000, 12, 0},
        {"above an ended raise", {25, 10, 1, 1000, 4000, 10}, 99'000, 25, 0},
        {"no period", {3, 10, 0, 1000}, 99'000, 3, 1000},
        {"clock behind", {3, 10, 1, 9000}, 1000, 3, 9000},
        {"beyond 32 bits", {0, 10, 3'000'000, 1}, 6'000'000'001, 2, 6'000'000'001},
    };
    for (Case test : cases) {
        test.counter.refill(test.now);
        EXPECT_EQ(test.counter.value, test.value) << test.what;
        EXPECT_EQ(test.counter.refillTime, test.refillTime) << test.what;
    }
}

TEST(RefillableTest, IsFullOnceNoStepCanBeginBelowTheCap) {
    // Five steps of one second from 1000 end at 6000. With a lasting raise to 20, eleven steps end
    // at 12,000. A counter that is not running gives 0.
    EXPECT_EQ((Refillable{5, 10, 1, 1000}.getFullRefillTime()), 6000);
    EXPECT_EQ((Refillable{9, 10, 1, 1000, 3000, 10}.getFullRefillTime()), 4000);
    EXPECT_EQ((Refillable{9, 10, 1, 1000, 99'000, 10}.getFullRefillTime()), 12'000);
    EXPECT_EQ((Refillable{12, 10, 1, 0}.getFullRefillTime()), 0);
}

TEST_F(RecordsTest, ATournamentPassesThroughItsPhases) {
    using enum Tournament::Status;
    Tournament tm(Reply()
                      .set("year no firstApplyTime startHour typeName dateStr today", 0)
                      .set("totalStartDate", 1000)
                      .set("firstApplyPeriod secondApplyTime playingPeriod", 2)
                      .set("baseDate", 10'000)
                      .set("roundPeriod maxRoundNo", 5)
                      .set("totalEndDate", 40'000));
    // The status at each moment, and when it ends.
    for (auto [now, status, end] : {std::tuple{999, FIRST_APPLY_WAIT, 1000},
                                    {1000, FIRST_APPLY, 3000},
                                    {3000, SECOND_APPLY_WAIT, 8000},
                                    {8000, SECOND_APPLY, 10'000},
                                    {10'000, PLAYING, 12'000},
                                    {12'000, ROUND_END, 15'000},
                                    {15'000, PLAYING, 17'000},
                                    {34'999, ROUND_END, 35'000},
                                    {35'000, REWARD, 0},
                                    {40'000, FINISHED, 0}}) {
        EXPECT_EQ(tm.getStatus(now), status) << now;
        EXPECT_EQ(tm.getPhaseEnd(now), end) << now;
    }
    EXPECT_EQ(tm.getRoundNo(15'000), 2);
    // Each round halves the field, so five rounds need 2^5 = 32 teams.
    EXPECT_EQ(tm.getMaxTeamCnt(), 32);

    // Rounds without a length must not lead to a division by zero; the tournament counts as played
    // out, in its last round.
    tm.roundPeriod = 0;
    EXPECT_EQ(tm.getStatus(15'000), REWARD);
    EXPECT_EQ(tm.getRoundNo(15'000), 5);
}

TEST_F(RecordsTest, UsingAnItemPutsTheOldOneBack) {
    const auto bat = [](const char* code) {
        return Reply().text("itemAttrCode name descr imgPath", code).text("category", "BAT").set("cnt", 1);
    };
    Inventory inventory(
        Reply().set("useItems", Reply().set("BAT", bat("A").str()).str()).list("items", {bat("B"), bat("C")}));
    // Using C takes the place of A in the same category, and A returns to the front of the list.
    // Taking C off later leaves all three in the list.
    inventory.useItem(inventory.getItems()[1]);

    EXPECT_THAT(inventory.getUseItems(), testing::ElementsAre("C"));
    EXPECT_EQ(inventory.getItems()[0]->itemAttrCode, "A");
    EXPECT_TRUE(inventory.isModified());

    inventory.resetItem(inventory.getUseItem("BAT"));
    EXPECT_EQ(inventory.getUseItem("BAT"), nullptr);
    EXPECT_EQ(inventory.getItems().size(), 3u);
}

TEST_F(RecordsTest, AFeedHasAPayloadOnlyOfAKnownKind) {
    const auto feed = [](const char* data) {
        // The kind is read from inside `data`; the outer type is null here.
        return TeamFeed(Reply().set("feedNo creator msg", 1).set("type", "null").set("data", data));
    };
    EXPECT_EQ(feed("{}").data, nullptr);
    EXPECT_EQ(feed(R"({"type":"LATER"})").data, nullptr);
    const auto colors = std::dynamic_pointer_cast<TeamColorFeedData>(
        feed(R"({"type":"TEAM_COLOR","bat":2,"bunt":1,"run":3,"sp":0,"rp":4})").data);
    ASSERT_TRUE(colors);
    // The five values are joined as digits in the order bat, bunt, run, sp, rp: 2, 1, 3, 0, 4.
    EXPECT_EQ(colors->getReplyNo(), 21304);
    // A known kind with its fields missing is an error, unlike an unknown kind, which just has no
    // payload.
    EXPECT_THROW(feed(R"({"type":"BUTTON"})"), JSONError);
}

TEST_F(RecordsTest, YearOptionsKeepThreeGroupsAndAreStoredApartAndInverted) {
    TradeOption trade;
    // Two of five groups may go; the third refusal below keeps three.
    EXPECT_TRUE(trade.setOption("year90", 0) && trade.setOption("year95", 0));
    EXPECT_FALSE(trade.setOption("year00", 0));
    trade.save();

    // True means switched off, and the `tr` key keeps trade options apart from the general year
    // choice, which still has all five.
    EXPECT_TRUE(shell.bools["trYear95"]);
    EXPECT_EQ(TradeOption().getSelectedYearCount(), 3);
    EXPECT_EQ(YearSelectOption().getSelectedYearCount(), 5);
}

TEST_F(RecordsTest, ANarrowerScoutingReportCostsMore) {
    // Stored inverted, so this turns the west off, and the east can then no longer be turned off.
    shell.bools["srOptWestTeam"] = true;
    const ScoutingReport report(
        Reply()
            .set("nextRefreshTime extendCash remainExtendCnt playerCnt maxPlayerCnt refreshTicketCnt", 0)
            .set("baseCash", 100)
            .set("optTeamMultiple optCategoryMultiple optYearMultiple", 150)
            .set("optCostAddCash", 30)
            .set("sale", "true")
            .set("saleRatio", 20)
            .list("players", {}));
    EXPECT_FALSE(report.option->setOption("eastTeam", 0));
    EXPECT_TRUE(report.option->setOption("cost", 1));
    // One narrowed group makes 100 * 150% = 150, and the cost option adds 30 after that. The sale
    // then takes 20% off the sum: 144.
    EXPECT_EQ(report.getRefreshCash(*report.option, false), 180);
    EXPECT_EQ(report.getRefreshCash(), 144);
    // Pitchers alone narrow the category too, but one of the two must stay.
    EXPECT_TRUE(report.option->setOption("pitcher", 0));
    EXPECT_FALSE(report.option->setOption("fielder", 0));
    // The multipliers compound, but the added cost is not multiplied: 100 * 1.5 * 1.5 + 30 = 255.
    EXPECT_EQ(report.getRefreshCash(*report.option, false), 255);
}

}  // namespace
}  // namespace dugout
