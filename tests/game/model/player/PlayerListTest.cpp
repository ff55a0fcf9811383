/*
 * Tests the sorting, paging and filtering of player lists and the formatting of innings. A
 * PlayerListOption holds the category, page, sort key and direction, and selectPlayers applies
 * them to a roster without keeping the result, so the same option is queried again after each
 * change. The filter is checked on its own against one player and a given overall.
 */
#include "model/PlayerRecord.h"
#include "model/TeamRoster.h"
#include "model/player/PlayerFilter.h"
#include "model/player/PlayerListOption.h"
#include "model/player/SeasonRecords.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;

class PlayerListTest : public ModelTest {
protected:
    // Every figure 0 but the runs batted in.
    static Reply record(int playerId, int rbi) {
        Reply reply;
        // The figures are written out as explicit zeros, so a record that exists differs from
        // another only in its id and runs batted in.
        for (const char* key :
             {"batG",   "batAb",  "batHit", "bat2b",  "bat3b",   "batHr",   "batSh",   "batSo",    "batBb",
              "batSb",  "batCs",  "batE",   "batGdp", "pitG",    "pitW",    "pitL",    "pitH",     "pitS",
              "pitR",   "pitEr",  "pitK",   "pitBb",  "pitHit",  "pitHr",   "pitQs",   "pitIp",    "batAvg",
              "batObp", "batSlg", "batOps", "pitEra", "pitWhip", "pitOavg", "pitOslg", "pitKPerG", "pitBbPerG"}) {
            reply.set(key, 0);
        }
        return reply.set("playerId", playerId).set("batRbi", rbi);
    }

    static std::vector<int> idsOf(const TeamPlayerList& players) {
        std::vector<int> ids;
        for (const auto& player : players) ids.push_back(player->playerId);
        return ids;
    }
};

TEST_F(PlayerListTest, AHeaderSortsThenReversesThenRestores) {
    const TeamRoster team(roster().list(
        "players", {fielder(1).set("contact", 50), fielder(2).set("contact", 90), fielder(3).set("contact", 70)}));
    PlayerListOption option(PlayerCategory::FIELDER);
    // The first choice of a key sorts from high to low: contact 90, 70, 50 belongs to players 2,
    // 3, 1. The second reverses this and the third goes back.
    option.changeSortKey("contact");
    EXPECT_THAT(idsOf(option.selectPlayers(team)), ElementsAre(2, 3, 1));
    EXPECT_EQ(option.getSortIndex(), 2);
    option.changeSortKey("contact");
    EXPECT_THAT(idsOf(option.selectPlayers(team)), ElementsAre(1, 3, 2));
    option.changeSortKey("contact");
    EXPECT_TRUE(option.primaryOrder);

    // Off its page the key still orders the list, and no column is marked.
    option.turnPage(1);
    EXPECT_EQ(option.getSortIndex(), 0);
    EXPECT_THAT(idsOf(option.selectPlayers(team)), ElementsAre(2, 3, 1));
    // Pages wrap around: from page 1 two steps back pass 0 and land on 3, the last of four.
    option.turnPage(-2);
    EXPECT_EQ(option.page, 3);

    // The same category again changes nothing; another starts afresh.
    EXPECT_FALSE(option.changeCategory(PlayerCategory::FIELDER));
    EXPECT_EQ(option.sortKey, "contact");
    EXPECT_TRUE(option.changeCategory(PlayerCategory::PITCHER));
    // A new category resets page and key together, since a fielding key such as contact would have
    // no meaning among pitchers.
    EXPECT_EQ(option.page, 0);
    EXPECT_EQ(option.sortKey, "overall");
}

TEST_F(PlayerListTest, EqualNamesPutTheLaterYearAndThenTheHigherCostFirst) {
    const TeamRoster team(
        roster().list("players", {fielder(1).text("name", "나"), fielder(2).text("name", "가").set("year", 2001),
                                  fielder(3).text("name", "가").set("year", 2005).set("cost", 3),
                                  fielder(4).text("name", "가").set("year", 2005).set("cost", 5)}));
    PlayerListOption option(PlayerCategory::FIELDER);
    // Names run upwards, so player 1 comes last. The three equal names are split by year, which
    // puts 2001 behind 2005, and then cost 5 goes before cost 3.
    option.changeSortKey("name");
    EXPECT_THAT(idsOf(option.selectPlayers(team)), ElementsAre(4, 3, 2, 1));
}

TEST_F(PlayerListTest, ARecordSortCountsAMissingRecordAsZero) {
    const TeamRoster team(roster()
                              .list("players", {fielder(1), fielder(2), fielder(3)})
                              .list("leagueRecords", {record(1, 5), record(3, 12)})
                              .list("ladderRecords", {record(1, 30)}));
    PlayerListOption option(PlayerCategory::FIELDER);
    option.changeSortKey("batRbi");
    // Player 2 has no league record and ranks as 0, behind 12 and 5. In the ladder only player 1
    // has a record, and the other two tie at 0 and keep the order 2, 3.
    EXPECT_THAT(idsOf(option.selectPlayers(team)), ElementsAre(3, 1, 2));
    option.recordType = RecordType::LADDER;
    EXPECT_THAT(idsOf(option.selectPlayers(team)), ElementsAre(1, 2, 3));
}

TEST_F(PlayerListTest, AFilterPassesByBucketAndAnEmptyGroupPassesNobody) {
    // The limits are global, so the test sets its own and does not depend on loaded values.
    GameConstant::filterOveralls = {40, 50, 55, 60, 65, 70, 75, 80};
    PlayerFilter filter;
    // A bucket reaches from its limit up to the next one, so 50 covers 50 to 54. 57 belongs to 55,
    // and 45 and 49 to 40.
    filter.overalls = {50};
    const Player player(fielder(1));
    for (const auto& [overall, passes] : {std::pair{57, false}, {52, true}, {50, true}, {45, false}, {49, false}}) {
        EXPECT_EQ(filter.check(player, overall), passes) << overall;
    }
    // The outer buckets are open: 80 takes in everything above it and 40 everything below.
    filter.overalls = {80, 40};
    EXPECT_TRUE(filter.check(player, 120));
    EXPECT_TRUE(filter.check(player, 12));

    filter = PlayerFilter();
    // An empty group is not the same as no restriction: with no team code left, the player fails.
    // Each check starts from a fresh filter so that earlier limits do not interfere.
    filter.teamCodes.clear();
    EXPECT_FALSE(filter.check(player, 70));
    filter = PlayerFilter();
    filter.playerTypes = {PlayerType::SEASON};
    EXPECT_FALSE(filter.check(player, 70));
    filter.setPlayerType(PlayerType::NORMAL);
    EXPECT_TRUE(filter.check(player, 70));
}

TEST_F(PlayerListTest, InningsCountWholeOnesAndThirds) {
    // The digit after the point counts thirds and is no decimal fraction: 101 outs are 33 innings
    // and 2 outs, hence "33.2".
    for (const auto& [outs, innings] : {std::pair{99, "33"}, {100, "33.1"}, {101, "33.2"}, {0, "0"}, {2, "0.2"}}) {
        EXPECT_EQ(formatInnings(outs), innings) << outs;
    }
}

}  // namespace
}  // namespace dugout
