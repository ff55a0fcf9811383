/*
 * Checks training records built from hand-made replies: the price of cutting an instruction short,
 * what an instruction slot keeps, how the training list sorts and when tickets count. The
 * fixture's infoWith supplies the prices and runningSlot a slot that ends at a chosen time. Both
 * take optional values and leave the key out when there is none, so defaults are tested along with
 * given values. Time is passed in as a plain number, so the prices do not depend on the clock.
 */
#include "model/training/GrowthPrices.h"
#include "model/training/InstructInfo.h"
#include "model/training/TrainingOption.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

// Milliseconds, the unit of endDate and of the current time passed to getFinishPrice.
constexpr int64_t kMinute = 60'000;

class InstructInfoTest : public ModelTest {
protected:
    static InstructInfo infoWith(int timeUnit, int finishAp, std::optional<int> finishTimeUnit) {
        Reply reply;
        // Names separated by spaces each take the same value, so the three times are equal while
        // the three AP prices differ. A mixed-up player type therefore shows in the price.
        reply.set("normalTime specialTime monsterTime", 3600)
            .set("normalAp", 100)
            .set("specialAp", 200)
            .set("monsterAp", 300);
        reply.set("extendCash resetAp maxInstructCnt", 1).set("timeUnit", timeUnit).set("finishAp", finishAp);
        // Without a value the key stays out of the reply altogether, which the case "AP without a
        // time unit" relies on.
        if (finishTimeUnit) reply.set("finishTimeUnit", *finishTimeUnit);
        return InstructInfo(reply.set("roster", roster().str()).set("slots", "[]"));
    }
};

InstructSlot runningSlot(std::optional<int> version, int64_t endDate) {
    Reply reply;
    reply.text("status", "DOING")
        .set("slotNo", 1)
        .set("playerId", 7)
        .set("endDate", std::to_string(endDate))
        .set("finishableDate", 0);
    // A slot without a version must still be readable; it counts as version 1, which is finished
    // with cash.
    if (version) reply.set("version", *version);
    return InstructSlot(reply);
}

TEST_F(InstructInfoTest, TheEarlyFinishCostsLessAsTimePasses) {
    struct Case {
        const char* what;
        std::optional<int> version;
        int64_t left;
        std::optional<int> finishTimeUnit;
        int price;
        int timeUnit = 60'000;
    };
    // In cash, part units are dropped but a running slot costs at least 2: five and a half units
    // cost 5, ten seconds cost 2, no time left costs 0. In AP, begun blocks count in full. With
    // finishTimeUnit 6 a block is 60 minutes, so 61 minutes make two blocks, 2 * 100 = 200. With 1
    // it is ten minutes, so 60 minutes make six, 600.
    const Case cases[] = {
        {"cash, under one unit", std::nullopt, 10'000, 6, 2},
        {"cash, five and a half units", 1, 5 * kMinute + 30'000, 6, 5},
        {"cash, over", 1, 0, 6, 0},
        {"AP, 61 minutes", 2, 61 * kMinute, 6, 200},
        {"AP, 60 minutes", 2, 60 * kMinute, 6, 100},
        {"AP, a block a unit", 2, 60 * kMinute, 1, 600},
        {"AP without a time unit", 2, 60 * kMinute, std::nullopt, 0},
        {"cash with a time unit of 0", 1, 60 * kMinute, 6, 2, 0},
    };
    for (const Case& test : cases) {
        const InstructInfo info = infoWith(test.timeUnit, 100, test.finishTimeUnit);
        // The slot ends exactly test.left after the moment that is passed as now below, so the
        // remaining time is exact.
        const InstructSlot slot = runningSlot(test.version, 1'000'000 + test.left);
        EXPECT_EQ(slot.isCashFinish(), test.version.value_or(1) == 1) << test.what;
        EXPECT_EQ(info.getFinishPrice(slot, 1'000'000), test.price) << test.what;
    }
}

TEST_F(InstructInfoTest, OnlyARunningSlotNamesItsPlayerAndSeasonCardsAreFree) {
    // The reply deliberately carries a player and an end date. An empty slot must drop both, or
    // stale values from the server would look like a running instruction.
    const InstructSlot empty(Reply().text("status", "EMPTY").set("slotNo", 2).set("playerId", 7).set("endDate", 99));
    EXPECT_EQ(empty.status, InstructSlot::Status::EMPTY);
    EXPECT_EQ(empty.playerId, 0);
    EXPECT_EQ(empty.endDate, 0);

    const InstructInfo info = infoWith(1, 1, 1);
    Player player;
    const std::pair<PlayerType, int> prices[] = {
        {PlayerType::NORMAL, 100}, {PlayerType::SPECIAL, 200}, {PlayerType::MONSTER, 300}, {PlayerType::SEASON, 0}};
    for (const auto& [type, price] : prices) {
        player.playerType = type;
        EXPECT_EQ(info.getPrice(player), price);
        EXPECT_EQ(info.getTime(player), type == PlayerType::SEASON ? 0 : 3600);
    }
    // DEFENSE and STAMINA share number 5, so the number alone does not tell a fielder's stat from
    // a pitcher's.
    for (const auto& [code, no] :
         {std::pair{"CONTACT", 1}, {"CONTROL", 2}, {"OSLG", 3}, {"SPEED", 4}, {"DEFENSE", 5}, {"STAMINA", 5}}) {
        EXPECT_EQ(InstructInfo::getStatNo(code), no) << code;
    }
}

TEST(TrainingOptionTest, AColumnStartsAscendingAndFlipsEveryKey) {
    const auto player = [](int instructCnt, PlayerType type, int year, const char* name) {
        auto each = std::make_shared<TeamPlayer>();
        each->instructCnt = instructCnt;
        each->playerType = type;
        each->year = year;
        each->name = name;
        return each;
    };
    // Three players tie on instructCnt, so the later keys decide. Ascending, NORMAL comes before
    // SPECIAL and then the earlier year first: d (2011), c (2012), a, and last b with its count of
    // 2.
    TeamPlayerList players{player(2, PlayerType::NORMAL, 2010, "b"), player(1, PlayerType::SPECIAL, 2010, "a"),
                           player(1, PlayerType::NORMAL, 2012, "c"), player(1, PlayerType::NORMAL, 2011, "d")};
    // Captures the list by reference, so each call reads the order left by the latest sort.
    const auto names = [&] {
        std::string text;
        for (const auto& each : players) text += each->name;
        return text;
    };
    TrainingOption option;
    EXPECT_EQ(option.sortOrder, TrainingOption::Order::DESCENDING);
    option.changeSortColumn(TrainingOption::Column::INSTRUCT_CNT);
    option.sortPlayers(players);
    EXPECT_EQ(names(), "dcab");
    // Choosing the same column again turns the direction round. The tie-breaking keys turn with
    // it, so the result is the exact reverse, "bacd" for "dcab".
    option.changeSortColumn(TrainingOption::Column::INSTRUCT_CNT);
    option.sortPlayers(players);
    EXPECT_EQ(names(), "bacd");
}

TEST(GrowthPricesTest, TicketsCountOnlyWhenOwned) {
    // An item with a count of 0 stays in the list but does not make hasTickets() true. The text
    // "null" as an image path is read as no path.
    const SkillPrice none(Reply().set("cash", 20).set("items", "[{\"no\":1,\"imgPath\":\"null\",\"count\":0}]"));
    ASSERT_EQ(none.items.size(), 1u);
    EXPECT_EQ(none.items[0]->imgPath, "");
    EXPECT_FALSE(none.hasTickets());
    // Items that are an object or an empty text instead of an array give an empty list, not a
    // failure.
    EXPECT_TRUE(SkillPrice(Reply().set("cash", 20).set("items", "{}")).items.empty());
    EXPECT_TRUE(SkillPrice(Reply().set("cash", 20).text("items", "")).items.empty());
    const SkillPrice owned(
        Reply().set("cash", 20).set("items", "[{\"no\":2,\"imgPath\":\"itemAttr/SKILL.png\",\"count\":3}]"));
    EXPECT_TRUE(owned.hasTickets());
    EXPECT_EQ(owned.items[0]->no, 2);
}

}  // namespace
}  // namespace dugout
