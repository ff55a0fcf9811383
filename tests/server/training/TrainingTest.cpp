/*
 * Exercises training, level points, upgrades and skill changes through the server's HTTP-style
 * requests, and compares each reply with the team and roster left behind. Requests go through the
 * fixture's senders, while withTeam reaches straight into the world to set up states that would be
 * slow to earn by play. Balances are checked as the difference between a snapshot taken just
 * before a request and the team just after it. Time moves only where a test calls advance, so the
 * order of start, advance and finish decides which replies are expected.
 */
#include "server/live/Games.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Items.h"
#include "server/rules/Roster.h"
#include "server/rules/Squad.h"
#include "server/rules/TeamMaker.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class TrainingTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Set after the base set-up, so every test starts with these balances and a refusal does
        // not come from lack of AP or cash unless a test lowers them.
        withTeam([](World&, Team& team) { team.ap = team.cash = 1'000'000; });
    }

    /// The first player of the roster with this kind of card.
    int playerOf(CardType type, bool pitcher = false) {
        // Zero stands for "not found yet". The loops run on after a match, and the !id test is
        // what keeps the first one.
        int id = 0;
        withTeam([&](World& world, Team& team) {
            for (const Player& player : rosterOf(world, team).players) {
                const Card& card = cardOf(world, player.id);
                if (!id && card.type == type && card.isPitcher() == pitcher) id = player.id;
            }
            // The roster may hold no such card, so the first fitting one in the catalogue joins
            // it. A call can therefore enlarge the roster, and it returns 0 if the catalogue has
            // none either.
            if (!id) {
                for (const Card& card : catalogue(world).cards()) {
                    if (!id && card.type == type && card.isPitcher() == pitcher &&
                        !rosterOf(world, team).find(card.id)) {
                        rosterOf(world, team).players.push_back(newPlayer(world, card));
                        id = card.id;
                    }
                }
            }
        });
        return id;
    }

    // Returns a snapshot: later requests do not alter it, so call again after each change that is
    // to be checked.
    Player playerNamed(int id) {
        Player copy;
        withTeam([&](World& world, Team& team) { copy = rosterOf(world, team).player(id); });
        return copy;
    }

    // Slot numbers in the path count from 1, while the slots array in replies counts from 0. The
    // whole reply is returned so that a refusal's code can be compared.
    Reply start(int slotNo, int playerId, const char* stat) {
        return send(POST, fmt::format("/instruct/slots/{}/start", slotNo), {{"playerId", playerId}, {"stat", stat}});
    }

    Reply finish(int slotNo, bool useCash, bool useAp) {
        return send(POST, fmt::format("/instruct/slots/{}/finish", slotNo), {{"useCash", useCash}, {"useAp", useAp}});
    }

    /// Makes the server's next chance come out very low (good luck) or very high.
    void luck(bool good) {
        // Seeds are tried from 1 until one gives a first draw below 0.01 or above 0.99. The world
        // then gets a fresh generator with that seed, because the probe has already used up its
        // draw. Only the next draw is fixed, so call this right before the request that rolls.
        withTeam([good](World& world, Team&) {
            for (std::uint64_t seed = 1;; ++seed) {
                Random probe(seed);
                const double next = probe.real();
                if (good ? next < 0.01 : next > 0.99) {
                    world.random = Random(seed);
                    return;
                }
            }
        });
    }
};

TEST_F(TrainingTest, ATrainingIsPaidForAndCollectedEarlyForItsPriceOrLateForNothing) {
    const Json info = get("/instruct");
    ASSERT_EQ(info["slots"].items().size(), 5u);
    EXPECT_EQ(info["slots"][0]["status"], Json("EMPTY"));
    EXPECT_EQ(info["slots"][2]["status"], Json("EXTENDABLE"));
    EXPECT_EQ(info["slots"][0]["version"].asInt(), 2);
    EXPECT_EQ(info["slots"][1]["version"].asInt(), 1);

    const int batter = playerOf(CardType::Normal);
    const int pitcher = playerOf(CardType::Normal, true);
    // A batter cannot train a pitcher's rating. This is tried before the snapshot and leaves the
    // slot free for the real start.
    EXPECT_EQ(start(1, batter, "CONTROL").code, kInvalidParameter);
    const Team before = team();
    const Json started = post("/instruct/slots/1/start", {{"playerId", batter}, {"stat", "POWER"}});
    EXPECT_EQ(before.ap - team().ap, info["normalAp"].asInt());
    const Json slot = started["info"]["slots"][0];
    EXPECT_EQ(slot["status"], Json("DOING"));
    EXPECT_EQ(slot["endDate"].asInt64() - now, info["normalTime"].asInt64() * kSecond);
    // The batter is already in slot 1, so he cannot enter slot 2, and the busy slot 1 takes nobody
    // else.
    EXPECT_EQ(start(2, batter, "POWER").code, "CANNOT_INSTRUCT");
    EXPECT_EQ(start(1, pitcher, "CONTROL").code, "CANNOT_INSTRUCT");

    EXPECT_EQ(finish(1, false, true).code, "CANNOT_FINISH_INSTRUCT");
    // AP opens the early finish only from finishableDate on. Slot 1 still refuses cash at that
    // moment, whereas slot 2 takes cash and refuses AP.
    advance(slot["finishableDate"].asInt64() - now);
    EXPECT_EQ(finish(1, true, false).code, "CANNOT_FINISH_INSTRUCT");
    // 150 minutes left are 15 blocks of ten; 500 AP for every 3 blocks.
    const Team early = team();
    const Json result = post("/instruct/slots/1/finish", {{"useCash", false}, {"useAp", true}})["result"];
    EXPECT_EQ(early.ap - team().ap, 2500);
    EXPECT_EQ(result["slotNo"].asInt(), 1);
    const int gain = result["resultValue"].asInt();
    EXPECT_EQ(result["newPlayer"]["insPower"].asInt() - result["oldPlayer"]["insPower"].asInt(), gain);
    // This was his first training, so the stored total equals the single gain.
    EXPECT_EQ(playerNamed(batter).instructed.power, gain);
    EXPECT_EQ(playerNamed(batter).instructCnt, 1);
    EXPECT_FALSE(playerNamed(batter).instructing);

    post("/instruct/slots/2/start", {{"playerId", pitcher}, {"stat", "MT"}});
    // Before the end the flag may be missing or false, and both count as not finished.
    EXPECT_TRUE(get("/main")["instructFinished"].isNull() || !get("/main")["instructFinished"].asBool());
    advance(info["normalTime"].asInt64() * kSecond);
    EXPECT_TRUE(get("/main")["instructFinished"].asBool());
    const Team late = team();
    // Once the full time has passed, neither payment flag is needed and both balances stay put.
    // Collecting empties the slot, so a second finish is refused.
    post("/instruct/slots/2/finish", {{"useCash", false}, {"useAp", false}});
    EXPECT_EQ(team().cash, late.cash);
    EXPECT_EQ(team().ap, late.ap);
    EXPECT_EQ(finish(2, false, false).code, "CANNOT_FINISH_INSTRUCT");
}

TEST_F(TrainingTest, CashFinishingCostsOneForEachUnitLeftButNeverLessThanTwo) {
    const int batter = playerOf(CardType::Normal);
    // The prices fit blocks of ten minutes rounded down: 55 minutes give 5, and 5 minutes give 0,
    // which the minimum lifts to 2. Each pass must finish its training, since the next one reuses
    // the same slot and player.
    for (const auto& [left, price] : {std::pair{55 * kMinute, 5}, {5 * kMinute, 2}}) {
        const Json slot =
            post("/instruct/slots/2/start", {{"playerId", batter}, {"stat", "SPEED"}})["info"]["slots"][1];
        advance(slot["endDate"].asInt64() - left - now);
        EXPECT_EQ(finish(2, false, true).code, "CANNOT_FINISH_INSTRUCT");
        const Team before = team();
        post("/instruct/slots/2/finish", {{"useCash", true}, {"useAp", false}});
        EXPECT_EQ(before.cash - team().cash, price);
    }
}

TEST_F(TrainingTest, SeasonCardsClosedPlacesAndTheLimitAreRefused) {
    EXPECT_EQ(start(1, playerOf(CardType::Season), "CONTACT").code, "CANNOT_INSTRUCT");
    EXPECT_EQ(start(3, playerOf(CardType::Normal), "CONTACT").code, "CANNOT_INSTRUCT");

    const Team before = team();
    // Slot 3 has to be bought before use. Extending it here also means the later refusal in this
    // slot comes from the limit and not from a closed place.
    const Json extended = post("/instruct/slots/3/extend");
    EXPECT_EQ(before.cash - team().cash, extended["info"]["extendCash"].asInt());
    EXPECT_EQ(extended["info"]["slots"][2]["status"], Json("EMPTY"));
    EXPECT_EQ(send(POST, "/instruct/slots/3/extend").code, kInvalidParameter);

    const int batter = playerOf(CardType::Normal);
    // The count is written directly instead of playing through ten trainings.
    withTeam([&](World& world, Team& team) { rosterOf(world, team).player(batter).instructCnt = 10; });
    EXPECT_EQ(start(3, batter, "CONTACT").code, "EXCEED_INSTRUCT_LIMIT");

    const Team beforeReset = team();
    const Json reset = post(fmt::format("/instruct/players/{}/reset", batter));
    EXPECT_EQ(beforeReset.ap - team().ap, reset["info"]["resetAp"].asInt());
    EXPECT_EQ(playerNamed(batter).instructCnt, 0);
    // With the count back at 0 there is nothing left to reset.
    EXPECT_EQ(send(POST, fmt::format("/instruct/players/{}/reset", batter)).code, "CANNOT_INSTRUCT");
}

TEST_F(TrainingTest, ALeavingPlayerFreesHisPlace) {
    const int batter = playerOf(CardType::Normal);
    post("/instruct/slots/1/start", {{"playerId", batter}, {"stat", "CONTACT"}});
    withTeam([&](World& world, Team& team) { removePlayer(world, team, batter); });
    EXPECT_EQ(get("/instruct")["slots"][0]["status"], Json("EMPTY"));
}

TEST_F(TrainingTest, LevelPointsAreSpentOnTheOwnRatingsOnly) {
    const int batter = playerOf(CardType::Normal);
    // Level 4 leaves three points to spend: the accepted request uses 2 + 1 and ends at zero.
    withTeam([&](World& world, Team& team) { rosterOf(world, team).player(batter).lv = 4; });
    const std::string path = fmt::format("/roster/{}/train", batter);
    const auto points = [](int contact, int power, int speed, int control) {
        return Fields{{"contact", contact}, {"power", power}, {"battingEye", 0}, {"speed", speed}, {"df", 0},
                      {"control", control}, {"movement", 0},  {"oslg", 0},       {"mt", 0},        {"stamina", 0}};
    };
    // None, a pitcher's rating, more than he has, and signs that cancel out into points he has.
    for (const Fields& refused :
         {points(0, 0, 0, 0), points(1, 0, 0, 1), points(3, 0, 1, 0), points(-1, 2, 0, 0), points(2, 2, -1, 0)}) {
        EXPECT_EQ(send(POST, path, refused).code, kInvalidParameter);
    }
    // A refused request must leave no part of its points behind.
    EXPECT_EQ(playerNamed(batter).trained, Stats{});
    const Json trained = post(path, points(2, 0, 1, 0));
    EXPECT_EQ(trained["trContact"].asInt(), 2);
    EXPECT_EQ(trained["trSpeed"].asInt(), 1);
    EXPECT_EQ(playerNamed(batter).unspentPoints(), 0);
}

TEST_F(TrainingTest, GamesBringThePointsThatTrainingSpends) {
    int regular = 0;
    withTeam([&](World& world, Team& mine) {
        Team& rival = makeComputerTeam(world, 58);
        regular = rosterOf(world, mine).lineup.startings[0].playerId;
        // Games are played until he has two points, however many that takes, as the request below
        // spends exactly two.
        while (rosterOf(world, mine).player(regular).unspentPoints() < 2) {
            Game game = playGame(world, {Squad(world, mine)}, {Squad(world, rival)},
                                 {.type = GameType::League, .allowDraw = false, .watchable = false});
            applyGame(world, game, mine, {.rotation = true});
        }
    });
    const Player before = playerNamed(regular);
    EXPECT_GT(before.tiredness, 0);
    Fields points{{"contact", 0}, {"power", 2},    {"battingEye", 0}, {"speed", 0}, {"df", 0},
                  {"control", 0}, {"movement", 0}, {"oslg", 0},       {"mt", 0},    {"stamina", 0}};
    const Json trained = post(fmt::format("/roster/{}/train", regular), points);
    EXPECT_EQ(trained["trPower"].asInt(), 2);
    EXPECT_EQ(playerNamed(regular).unspentPoints(), before.unspentPoints() - 2);
}

TEST_F(TrainingTest, AnUpgradeIsPaidForWhetherOrNotItSucceeds) {
    const int batter = playerOf(CardType::Normal);
    const std::string path = fmt::format("/roster/{}/upgrade", batter);
    EXPECT_EQ(get(path)["ticketCnt"].asInt(), 0);
    EXPECT_EQ(send(POST, path, {{"useTicket", true}}).code, "NOT_ENOUGH_ITEM");

    withTeam([](World& world, Team& team) { addItem(world, team, "UPGRADE_TICKET", 2); });
    // Even the worst draw must not stop the first upgrade.
    luck(false);
    const Json first = post(path, {{"useTicket", true}})["upgradeResult"];
    EXPECT_TRUE(first["success"].asBool()) << "the first upgrade never fails";
    EXPECT_EQ(first["newPlayer"]["upgradeCnt"].asInt(), 1);

    // Seeded again because the earlier request may have used the fixed draw. The ticket count of 0
    // afterwards shows that the failure used up the second ticket.
    luck(false);
    const Json failed = post(path, {{"useTicket", true}})["upgradeResult"];
    EXPECT_FALSE(failed["success"].asBool());
    EXPECT_EQ(failed["newPlayer"]["upgradeCnt"].asInt(), 1);
    EXPECT_EQ(get(path)["ticketCnt"].asInt(), 0);

    const Team before = team();
    luck(true);
    EXPECT_TRUE(post(path, {{"useTicket", false}})["upgradeResult"]["success"].asBool());
    // The price is read after the upgrade, so this relies on it being the same before and after
    // that step.
    EXPECT_EQ(before.cash - team().cash, get(path)["cash"].asInt());

    withTeam([&](World& world, Team& team) { rosterOf(world, team).player(batter).upgradeCnt = 5; });
    EXPECT_EQ(send(POST, path, {{"useTicket", false}}).code, "EXCEED_UPGRADE_LIMIT");
}

TEST_F(TrainingTest, ASkillIsChangedForATicketByItsNumberOrForCash) {
    const int special = playerOf(CardType::Special);
    const std::string path = fmt::format("/roster/{}/skills/1", special);
    withTeam([](World& world, Team& team) { addItem(world, team, "SKILL_TICKET"); });
    const Json price = get(path);
    ASSERT_EQ(price["items"].items().size(), 1u);
    EXPECT_EQ(price["items"][0]["no"].asInt(), 1);
    EXPECT_EQ(price["items"][0]["count"].asInt(), 1);

    const std::string skill = playerNamed(special).skills[0];
    const Json changed = post(path, {{"ticketNo", 1}});
    EXPECT_NE(playerNamed(special).skills[0], skill);
    EXPECT_FALSE(changed["player"]["skill1"].isNull());
    // Ticket 1 exists but is used up, while number 2 is not on offer, hence the two different
    // codes.
    EXPECT_EQ(send(POST, path, {{"ticketNo", 1}}).code, "NOT_ENOUGH_ITEM");
    EXPECT_EQ(send(POST, path, {{"ticketNo", 2}}).code, kInvalidParameter);

    const Team before = team();
    // Ticket number 0 means paying the cash price quoted earlier.
    post(path, {{"ticketNo", 0}});
    EXPECT_EQ(before.cash - team().cash, price["cash"].asInt());
}

}  // namespace
}  // namespace server
