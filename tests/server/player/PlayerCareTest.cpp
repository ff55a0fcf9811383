/*
 * Puts a reserve into a chosen state, then recovers, resets or releases him through the /roster
 * routes and checks both the reply and the stored team. addReserve adds a player, change edits him
 * in the world and player copies him back out, each through withTeam. Every test begins with a
 * refusal, then sets the state that allows the action, and reads the price or payment beforehand
 * to compare it with what was really moved.
 */
#include <fmt/format.h>

#include "server/rules/Catalogue.h"
#include "server/rules/Player.h"
#include "server/rules/Roster.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class PlayerCareTest : public ServerTest {
protected:
    // A reserve who is in no line-up.
    int addReserve() {
        // A player carries his card's id, so the first card without a player in the roster gives
        // the new one. It stays 0 when the roster already holds the whole catalogue.
        int id = 0;
        withTeam([&](World& world, Team& team) {
            Roster& roster = rosterOf(world, team);
            for (const Card& card : catalogue(world).cards()) {
                if (roster.find(card.id)) continue;
                roster.players.push_back(newPlayer(world, card));
                id = card.id;
                return;
            }
        });
        return id;
    }
    void change(int playerId, const std::function<void(Player&)>& edit) {
        withTeam([&](World& world, Team& team) { edit(rosterOf(world, team).player(playerId)); });
    }
    Player player(int playerId) {
        Player copy;
        withTeam([&](World& world, Team& team) { copy = rosterOf(world, team).player(playerId); });
        return copy;
    }
    std::string path(int playerId, const char* what) { return fmt::format("/roster/{}/{}", playerId, what); }
};

TEST_F(PlayerCareTest, RecoveryCostsByTheInjuryAndTheTiredness) {
    const int id = addReserve();
    // A new player is neither hurt nor tired, so there is nothing to recover.
    EXPECT_EQ(send(POST, path(id, "recover")).code, kInvalidParameter);

    change(id, [](Player& player) {
        player.injuryState = 2;
        player.tiredness = 30;
    });
    const int price = get(path(id, "recover"))["price"].asInt();
    // Each injury step costs 500 AP and each point of tiredness 20, here 1000 + 600 = 1600.
    EXPECT_EQ(price, 2 * 500 + 30 * 20);
    const int ap = team().ap;
    const Json reply = post(path(id, "recover"));
    EXPECT_EQ(reply["player"]["injuryState"].asInt(), 0);
    EXPECT_EQ(reply["player"]["tiredness"].asInt(), 0);
    EXPECT_EQ(reply["team"]["ap"].asInt(), ap - price);
    EXPECT_EQ(team().ap, ap - price);

    // His injury is healed by now, so tiredness alone sets the price: 100 * 20 = 2000, far above
    // the 10 AP left.
    change(id, [](Player& player) { player.tiredness = 100; });
    withTeam([](World&, Team& team) { team.ap = 10; });
    EXPECT_EQ(send(POST, path(id, "recover")).code, "NOT_ENOUGH_AP");
    EXPECT_EQ(player(id).tiredness, 100);
}

TEST_F(PlayerCareTest, AResetTakesBackTrainingForCash) {
    const int id = addReserve();
    EXPECT_EQ(send(POST, path(id, "reset")).code, kInvalidParameter);
    change(id, [](Player& player) { player.trained.power = 3; });
    const Json offer = get(path(id, "reset"));
    EXPECT_EQ(offer["paymentType"], "CASH");
    const int cash = team().cash;
    const Json reply = post(path(id, "reset"));
    EXPECT_FALSE(reply["result"].asString().empty());
    EXPECT_EQ(player(id).trained, Stats{});
    EXPECT_EQ(team().cash, cash - offer["cash"].asInt());
}

TEST_F(PlayerCareTest, AReleaseTakesAReserveEvenWhenLockedAndPaysAp) {
    const int starter = get("/roster")["spIds"][0].asInt();
    EXPECT_EQ(send(POST, path(starter, "release")).code, "INVALID_ROSTER");

    const int id = addReserve();
    // Instructing blocks a release, while the lock set in the next edit does not.
    change(id, [](Player& player) { player.instructing = true; });
    EXPECT_EQ(send(POST, path(id, "release")).code, kInvalidParameter);
    change(id, [](Player& player) {
        player.instructing = false;
        player.lock = true;
        player.upgradeCnt = 2;
    });
    // A quarter of what the card is worth for each copy that went into it, as the confirmation said.
    int worth = 0;
    withTeam([&](World& world, Team&) { worth = cardValue(world, cardOf(world, id)); });
    int shown = 0;
    const Json roster = get("/roster");
    for (const Json& listed : roster["players"].items()) {
        if (listed["playerId"].asInt() == id) shown = listed["releaseAp"].asInt();
    }
    // Two upgrades and the card itself make three copies. Multiplying comes first, so a worth of
    // 1002 pays 3006 / 4 = 751, where dividing first would give 750.
    EXPECT_EQ(shown, worth * 3 / 4);
    const int ap = team().ap;
    const Json reply = post(path(id, "release"));
    EXPECT_EQ(reply["player"]["playerId"].asInt(), id);
    EXPECT_EQ(reply["team"]["ap"].asInt(), ap + shown);
    EXPECT_EQ(team().ap, ap + shown);
    // He is gone from the roster, so a second release cannot pay again.
    EXPECT_EQ(send(POST, path(id, "release")).code, "NOT_EXIST_TEAM_PLAYER");
    EXPECT_EQ(send(GET, path(id, "recover")).code, "NOT_EXIST_TEAM_PLAYER");
}

}  // namespace
}  // namespace server
