/*
 * Buys wares, mileage articles and roulette spins through the server's routes and compares the
 * team's AP, cash, energy and mileage before and after. Prices and item ids are read from the
 * /shop reply: offerOf finds an offer by its code and buyPath turns it into the route to post to.
 * The tests that buy many wares call makeRich first, so that an empty purse does not hide the
 * refusal they look for.
 */
#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "server/rules/Wallet.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ShopTest : public ServerTest {
protected:
    static std::string buyPath(const Json& offer) { return "/items/" + offer["itemId"].dump() + "/buy"; }

    // Returns a copy, since the parsed reply ends with this call. An unknown code throws, which
    // stops the test before it posts to a wrong path.
    Json offerOf(const std::string& code) {
        const Json shop = get("/shop");
        for (const auto& [category, offers] : shop["items"].members()) {
            for (const Json& offer : offers.items()) {
                if (offer["itemAttrCode"] == code) return offer;
            }
        }
        throw std::logic_error("the shop has no " + code);
    }

    void makeRich() {
        withTeam([](World&, Team& team) { team.ap = team.cash = 1'000'000; });
    }
};

TEST_F(ShopTest, EveryWareCostsWhatItShowsOrIsLocked) {
    makeRich();
    const Json shop = get("/shop");
    for (const auto& [category, offers] : shop["items"].members()) {
        for (const Json& offer : offers.items()) {
            SCOPED_TRACE(offer.dump());
            // Read anew for each ware, because the purchases before it have already moved AP and
            // cash.
            const Team before = team();
            const bool buyable = offer["buyable"].asBool();
            ASSERT_EQ(send(POST, buyPath(offer)).code, buyable ? "SUCCESS" : kInvalidParameter);
            const int bonus = offer["bonus"].asBool() ? offer["bonusAmount"].asInt() : 0;
            // Only an AP ware pays AP out: with cnt 1000, a bonus of 100 and an ap price of 0 the
            // team must gain 1100.
            const int gained = offer["itemAttrCode"] == "AP" ? offer["cnt"].asInt() + bonus : 0;
            EXPECT_EQ(team().ap - before.ap, buyable ? gained - offer["ap"].asInt() : 0);
            EXPECT_EQ(before.cash - team().cash, buyable ? offer["cash"].asInt() : 0);
        }
    }
}

TEST_F(ShopTest, ALimitRefusesWithoutCharging) {
    makeRich();
    const std::pair<const char*, const char*> limits[] = {{"BAT_1", "EXCEED_MAX_TEAM_ITEM_CNT"},
                                                          {"IRONWALL", "DUPLICATE_TEAM_BADGE"},
                                                          {"ROSTER_EXTEND", "EXCEED_EXTEND_ROSTER"},
                                                          {"ENERGY_EXTEND", "CANNOT_EXTEND_MAX_ENERGY"}};
    for (const auto& [code, refusal] : limits) {
        const std::string path = buyPath(offerOf(code));
        // These replies go unchecked, as the limit may be reached at any of the 20; only the
        // purchase after them must be refused.
        for (int bought = 0; bought < 20; ++bought) send(POST, path);
        const Team before = team();
        EXPECT_EQ(send(POST, path).code, refusal);
        EXPECT_EQ(team().ap + team().cash, before.ap + before.cash);
    }
}

TEST_F(ShopTest, ARefillFromTheShopIsKeptUntilItIsUsed) {
    const int energy = team().energy.value;
    post(buyPath(offerOf("ENERGY_5")));
    EXPECT_EQ(team().energy.value, energy);
    post("/teams/@me/inventory/ENERGY_5");
    EXPECT_EQ(team().energy.value, energy + 5);
    EXPECT_EQ(send(POST, "/teams/@me/inventory/ENERGY_5").code, "NOT_EXIST_TEAM_ITEM");
}

TEST_F(ShopTest, SpendingEarnsTheMileageThatAnArticleCosts) {
    EXPECT_EQ(send(POST, "/mileageItems/1/buy").code, "NOT_ENOUGH_MILEAGE");
    post(buyPath(offerOf("ROSTER_EXTEND")));
    restart();
    const int mileage = get("/shop")["mileage"].asInt();
    const int ap = team().ap;
    EXPECT_EQ(post("/mileageItems/1/buy")["mileage"].asInt(), mileage - 100);
    EXPECT_EQ(team().ap, ap + 3000);
}

TEST_F(ShopTest, TheRouletteHasADailyLimit) {
    const int limit = get("/shop")["ezone"]["dailyLimit"].asInt();
    // cnt is the number of spins used so far, so it climbs by one from 1 to dailyLimit.
    for (int spin = 1; spin <= limit; ++spin) EXPECT_EQ(post("/ezone")["result"]["teamEzone"]["cnt"].asInt(), spin);
    EXPECT_EQ(send(POST, "/ezone").code, "EXCEED_DAILY_EZONE_LIMIT");
    advance(kDay);
    EXPECT_EQ(send(POST, "/ezone").code, "SUCCESS");
}

}  // namespace
}  // namespace server
