/*
 * Covers what a manager does between games: renaming, equipping, giving orders, storing lineups
 * and collecting achievements. Requests act as the current user, while withTeam reaches into the
 * world to set up a state or to see what a request left there. Prices are read from the server
 * beforehand, so the tests check that the announced amount is taken without fixing it. Where a
 * change must outlast the process, a restart comes before the check.
 */
#include <fmt/format.h>

#include "server/live/Sides.h"
#include "server/rules/Events.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "server/team/Achievements.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

using OfficeTest = ServerTest;

TEST_F(OfficeTest, ARenameIsCheckedAndPaidFor) {
    const auto rename = [&](const char* name) { return send(POST, "/teams/@me/teamName", {{"teamName", name}}).code; };
    const Team before = team();
    const int ap = get("/teams/@me/teamName")["item"]["ap"].asInt();
    // One letter between blanks is too short although the string has three characters, so the
    // blanks do not help. The next name is too long with 13 syllables.
    EXPECT_EQ(rename(" 가 "), "INVALID_TEAM_NAME_LENGTH");
    EXPECT_EQ(rename("가나다라마바사아자차카타파"), "INVALID_TEAM_NAME_LENGTH");
    // Blanks between the syllables do not hide a forbidden word.
    EXPECT_EQ(rename("운 영 자"), "FORBIDDEN_WORD");
    EXPECT_EQ(rename("노을"), "SUCCESS");
    // Taking the name the team already has succeeds without a charge: the AP below has dropped by
    // one price, not two.
    EXPECT_EQ(rename("노을"), "SUCCESS");
    EXPECT_EQ(team().ap, before.ap - ap);
    EXPECT_EQ(team().cash, before.cash);

    // The first rename was paid in AP, but this one asks for cash. With none left, a ticket pays
    // instead and is used up.
    withTeam([](World&, Team& team) { team.cash = 0; });
    EXPECT_EQ(rename("새벽"), "NOT_ENOUGH_CASH");
    withTeam([](World& world, Team& team) { addItem(world, team, "RENAME_TICKET"); });
    EXPECT_EQ(rename("새벽"), "SUCCESS");
    EXPECT_EQ(itemCount(team(), "RENAME_TICKET"), 0);

    me = registerGuest();
    EXPECT_EQ(rename("새벽"), "DUPLICATE_TEAM_NAME");
}

TEST_F(OfficeTest, OnlyWhatIsOwnedCanBeWorn) {
    withTeam([](World& world, Team& team) {
        for (const char* code : {"BAT_2", "BAT_3", "ENERGY_5"}) addItem(world, team, code);
        addBadge(world, team, "ACE");
    });
    // The item codes form a list in which each code is followed by a comma. The refusals below
    // are, in order, an item not owned, two owned bats at once, an owned item that cannot be worn,
    // and a badge not owned.
    const auto wear = [&](const char* items, const char* badge) {
        return send(POST, "/teams/@me/inventory", {{"itemAttrCodes", items}, {"badgeCode", badge}}).code;
    };
    EXPECT_EQ(wear("BAT_3,", "ACE"), "SUCCESS");
    EXPECT_EQ(wear("BAT_5,", "ACE"), "NOT_ENOUGH_ITEM");
    EXPECT_EQ(wear("BAT_2,BAT_3,", "ACE"), kInvalidParameter);
    EXPECT_EQ(wear("ENERGY_5,", "ACE"), kInvalidParameter);
    EXPECT_EQ(wear("", "LEGEND"), kInvalidParameter);
    restart();
    EXPECT_EQ(team().badgeCode, "ACE");
    EXPECT_EQ(get("/teams/@me")["inventory"]["useItems"]["BAT"]["itemAttrCode"], "BAT_3");
}

TEST_F(OfficeTest, StrategiesAreSavedWholeOrNotAtAll) {
    const int id = get("/roster")["spIds"][0].asInt();
    const auto save = [&](const std::string& text) {
        return send(POST, "/roster/@all/strategy", {{"strategy", text}});
    };
    // One entry is a player id, seven values and a closing bar. It stands before each bad entry,
    // so a save that stopped halfway would already have changed this player.
    const std::string good = fmt::format("{}=3,3,3,5,1,2,1|", id);
    // Too few values, a value of 6, an id that is not a number, and an id that no player of the
    // team has.
    for (const char* bad : {"1=3,3,3|", "1=3,3,3,6,3,3,0|", "x=3,3,3,3,3,3,0|", "99999999=3,3,3,3,3,3,0|"}) {
        EXPECT_NE(save(good + bad).code, "SUCCESS") << bad;
    }
    withTeam([&](World& world, Team& team) { EXPECT_EQ(rosterOf(world, team).player(id).strategy.pit, 3); });
    EXPECT_EQ(save(good).code, "SUCCESS");
    withTeam([&](World& world, Team& team) {
        // The values land in the order of Strategy's fields, the closing 1 as true.
        EXPECT_EQ(Json(rosterOf(world, team).player(id).strategy), Json(Strategy{3, 3, 3, 5, 1, 2, true}));
    });
    EXPECT_EQ(send(POST, "/teams/@me/color", {{"bat", 0}, {"bunt", 3}, {"run", 3}, {"sp", 3}, {"rp", 3}}).code,
              kInvalidParameter);
}

TEST_F(OfficeTest, TheColourShiftsEveryPlayersOrdersInAGame) {
    // A colour of 3 changes nothing; each step away from it shifts the order by one, within 1 to
    // 5. For the lead-off batter, bat 4 + 2 is held at 5, bunt stays 1 and run 5 - 1 gives 4. The
    // pitchers' 3 becomes 1 for the starter and 4 for the reliever.
    post("/teams/@me/color", {{"bat", 5}, {"bunt", 3}, {"run", 2}, {"sp", 1}, {"rp", 4}});
    withTeam([](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        roster.player(roster.lineup.startings[0].playerId).strategy = {.bat = 4, .bunt = 1, .run = 5};
        const Squad squad(world, team);
        const Side side = makeSide(world, {squad}, GameType::Friend);
        const Strategy& leadOff = side.batters[0].strategy;
        EXPECT_EQ(std::tuple(leadOff.bat, leadOff.bunt, leadOff.run), std::tuple(5, 1, 4));
        EXPECT_EQ(side.pitchers.front().strategy.pit, 1);
        EXPECT_EQ(side.pitchers.back().strategy.pit, 4);
    });
}

TEST_F(OfficeTest, AStoredLineupComesBackWhileItsPlayersAreThere) {
    const Json before = get("/roster")["spIds"];
    // Storage 1 can be used but holds nothing yet, while storage 3 must first be bought. Its price
    // is at index 2 of the list.
    EXPECT_EQ(send(POST, "/rosterStorages/1/load").code, kInvalidParameter);
    EXPECT_EQ(send(POST, "/rosterStorages/3/save", {{"memo", ""}}).code, kInvalidParameter);
    const int cash = team().cash - get("/rosterStorages")[2]["extendCash"].asInt();
    EXPECT_EQ(post("/rosterStorages/3/extend")["team"]["cash"], cash);
    EXPECT_EQ(send(POST, "/rosterStorages/3/extend").code, kInvalidParameter);
    // Eleven characters are too many: the save is refused and the memo comes back in the reply's
    // params.
    EXPECT_EQ(send(POST, "/rosterStorages/3/save", {{"memo", "01234567890"}}).params["memo"], "01234567890");
    EXPECT_EQ(post("/rosterStorages/3/save", {{"memo", "주전"}})[2]["status"], "OK");

    // Changes the lineup after it was stored. Loading must undo the swap but leave nextSpNo at 2,
    // as whose turn it is does not belong to the stored lineup.
    withTeam([](World& world, Team& team) {
        Lineup& lineup = rosterOf(world, team).lineup;
        std::swap(lineup.spIds[0], lineup.spIds[1]);
        lineup.nextSpNo = 2;
    });
    restart();
    const Json loaded = post("/rosterStorages/3/load")["roster"];
    EXPECT_EQ(loaded["spIds"], before);
    EXPECT_EQ(loaded["nextSpNo"], 2);

    // Once a stored starter has left the team, the whole load is refused.
    withTeam([&](World& world, Team& team) {
        std::erase_if(rosterOf(world, team).players, [&](const Player& each) { return each.id == before[0].asInt(); });
    });
    EXPECT_EQ(send(POST, "/rosterStorages/3/load").code, "INVALID_ROSTER");
}

TEST_F(OfficeTest, EachLevelOfAnAchievementPaysOnceAndTheLastGivesItsBadge) {
    // Reports the games and returns the levels completed by them. The list is filled inside
    // withTeam, so it is declared outside and captured by reference.
    const auto play = [&](int games) {
        Json::Array completed;
        withTeam([&](World& world, Team& team) {
            publish(world, Deed{team, "GAME", games});
            completed = completeAchievements(world, team);
        });
        return completed;
    };
    EXPECT_TRUE(play(2).empty());
    EXPECT_EQ(get("/achievements")["doingAchvs"][0]["currCnt"], 2);

    const int ap = team().ap;
    // 2 + 8 makes 10 games, which completes two levels in one go, each with its own AP. Playing 0
    // more completes nothing again, and 20 more, 30 in all, reach the third and last level with
    // the badge.
    const Json::Array two = play(8);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(team().ap, ap + two[0]["ap"].asInt() + two[1]["ap"].asInt());
    EXPECT_TRUE(play(0).empty());
    EXPECT_FALSE(hasBadge(team(), "PLAYBALL"));
    EXPECT_TRUE(play(20).at(0)["recvBadge"].asBool());
    EXPECT_TRUE(hasBadge(team(), "PLAYBALL"));
    EXPECT_EQ(get("/achievements")["completeAchvs"].items().size(), 3u);

    // Every series can be finished: its badge exists.
    const Json doing = get("/achievements")["doingAchvs"];
    withTeam([&](World& world, Team&) {
        for (const Json& each : doing.items()) badgeOf(world, each["badgeCode"].asString());
    });
}

}  // namespace
}  // namespace server
