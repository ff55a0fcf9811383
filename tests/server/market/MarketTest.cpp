/*
 * Exercises the four ways of getting players: the scouting report, trades, postings and the album.
 * Most steps are requests as a client would send them, while withTeam is used to set up money,
 * items and players and to look at the roster afterwards. Balances are checked exactly, so each
 * test first fixes the amounts it will compare. The steps within a test build on each other, as a
 * later refusal often depends on what an earlier request used up.
 */
#include "server/rules/Catalogue.h"
#include "server/rules/Items.h"
#include "server/rules/Player.h"
#include "server/rules/Roster.h"
#include "server/rules/Team.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

// The cost option is off here, so a refresh with these fields counts as one without options and a
// ticket can pay for it. Tests copy the fields and change the copy.
const Fields kAllOptions{{"eastTeam", "1"}, {"westTeam", "1"}, {"fielder", "1"}, {"pitcher", "1"}, {"year90", "1"},
                         {"year95", "1"},   {"year00", "1"},   {"year05", "1"},  {"year10", "1"},  {"cost", "0"}};

class MarketTest : public ServerTest {
protected:
    void makeRich() {
        withTeam([](World&, Team& team) { team.ap = team.cash = 10'000'000; });
    }

    // Ids of the players outside the lineup, which a trade can give up. Ids are copied out, so
    // that they stay usable after withTeam returns.
    std::vector<int> reserveIds() {
        std::vector<int> ids;
        withTeam([&](World& world, Team& team) {
            Roster& roster = rosterOf(world, team);
            for (const Player& player : roster.players) {
                if (!roster.lineup.includes(player.id)) ids.push_back(player.id);
            }
        });
        return ids;
    }
};

TEST_F(MarketTest, AReportComesBackNewWhenItsHourIsUp) {
    const Json first = get("/scoutingReport")["report"];
    EXPECT_EQ(first["version"].asInt(), 2);
    EXPECT_EQ(first["players"].items().size(), 3u);
    // The next refresh is at most an hour away, not exactly an hour, so advancing by kHour is
    // enough to reach it from any point.
    EXPECT_LE(first["nextRefreshTime"].asInt64() - now, kHour);
    EXPECT_EQ(get("/scoutingReport")["report"], first);
    advance(kHour);
    EXPECT_GT(get("/scoutingReport")["report"]["nextRefreshTime"].asInt64(), first["nextRefreshTime"].asInt64());
}

TEST_F(MarketTest, ARefreshChargesWhatTheOptionsCost) {
    withTeam([](World&, Team& team) { team.cash = 100; });
    // A ticket pays for a refresh without options.
    withTeam([](World& world, Team& team) { addItem(world, team, "SCOUT_TICKET"); });
    // The cash of 100 must stay untouched, as the ticket is used up instead; the narrower refresh
    // after it therefore has to be paid in cash.
    post("/scoutingReport/refresh", kAllOptions);
    EXPECT_EQ(team().cash, 100);
    EXPECT_EQ(itemCount(team(), "SCOUT_TICKET"), 0);

    // Only the eastern clubs' pitchers of one season band: 10 * 1.5 * 1.5 * 2 = 45, and 5 for the cost option.
    Fields narrow = kAllOptions;
    // What remains is eastTeam, pitcher and year10, which is why the offers must be pitchers from
    // 2010 or later.
    for (const char* field : {"westTeam", "fielder", "year90", "year95", "year00", "year05"}) narrow[field] = "0";
    narrow["cost"] = "1";
    const Json report = post("/scoutingReport/refresh", narrow)["report"];
    EXPECT_EQ(team().cash, 100 - 50);
    for (const Json& offer : report["players"].items()) {
        EXPECT_GE(offer["player"]["year"].asInt(), 2010);
        EXPECT_EQ(offer["player"]["playerCategory"].asString(), "PITCHER");
    }
    Fields invalid = kAllOptions;
    // With neither group of clubs chosen nobody could be offered, and the request is refused as
    // invalid.
    invalid["eastTeam"] = invalid["westTeam"] = "0";
    EXPECT_EQ(send(POST, "/scoutingReport/refresh", invalid).code, kInvalidParameter);
}

TEST_F(MarketTest, AContractSignsTheOfferOnceAndRefusalsCarryTheReport) {
    makeRich();
    const Json report = get("/scoutingReport")["report"];
    const Json& offer = report["players"][0];
    // The slot number, not the position in the list, names the offer; it stays bound to the signed
    // player, so the same path is refused afterwards.
    const std::string path = "/scoutingReport/" + offer["slotNo"].dump() + "/contract";
    const Json reply = post(path);
    EXPECT_EQ(reply["playerGet"]["type"].asString(), "NEW");
    EXPECT_EQ(reply["report"]["players"].items().size(), 2u);
    EXPECT_EQ(team().ap, 10'000'000 - offer["contractAp"].asInt());

    const auto refused = send(POST, path);
    EXPECT_EQ(refused.code, "NOT_EXIST_SR_SLOT");
    // The refusal brings the current report with it, here with the two offers that are left.
    EXPECT_EQ(refused.params["report"]["players"].items().size(), 2u);
    // Three extensions go through, and the fourth meets the limit.
    for (int extension = 0; extension < 3; ++extension) post("/scoutingReport/extend");
    EXPECT_EQ(send(POST, "/scoutingReport/extend").code, "EXCEED_EXTEND_SR_SLOT");
}

TEST_F(MarketTest, ATradeGivesUpItsPlayersForOneAndCanKeepAMonster) {
    makeRich();
    const std::vector<int> reserves = reserveIds();
    // Two reserves go in the first trade; the third is needed for the request that names one
    // player twice and for the trade with the monster card.
    ASSERT_GE(reserves.size(), 3u);
    Fields fields = kAllOptions;
    fields.erase("eastTeam");
    fields.erase("westTeam");
    fields.erase("fielder");
    fields.erase("pitcher");
    fields.erase("cost");
    // merge adds only keys that are not there yet, so it could not be used to replace an option
    // already set.
    fields.merge(Fields{{"playerId1", std::to_string(reserves[0])},
                        {"playerId2", std::to_string(reserves[1])},
                        {"useAp", "true"},
                        {"useCash", "false"},
                        {"usePreserveItem", "false"}});
    const Json reply = post("/trade", fields);
    // The trade costs 3000 AP, and a refund may come back with the player received; its amount is
    // taken from the reply, since it is not known beforehand.
    EXPECT_EQ(team().ap, 10'000'000 - 3000 + (reply["playerGet"]["refundAp"].asInt()));
    for (const Json& player : reply["roster"]["players"].items()) {
        EXPECT_NE(player["playerId"].asInt(), reserves[0]);
        EXPECT_NE(player["playerId"].asInt(), reserves[1]);
    }
    // The players are gone: trading them again names them as missing.
    EXPECT_EQ(send(POST, "/trade", fields).code, "NOT_EXIST_TEAM_PLAYER");
    // This reserve is still on the team, so the refusal is due to naming him twice and not to a
    // missing player.
    fields["playerId1"] = std::to_string(reserves[2]);
    fields["playerId2"] = std::to_string(reserves[2]);
    EXPECT_EQ(send(POST, "/trade", fields).code, kInvalidParameter);

    // A preserve item keeps a monster card on the team; the other card goes.
    int monster = 0;
    withTeam([&](World& world, Team& team) {
        Roster& roster = rosterOf(world, team);
        for (const Card& card : catalogue(world).cards()) {
            // The card must not be on the roster yet, or the search at the end could find an older
            // copy. The last one that fits is taken.
            if (card.type == CardType::Monster && !roster.find(card.id)) monster = card.id;
        }
        roster.players.push_back(newPlayer(world, cardOf(world, monster)));
        addItem(world, team, "PRESERVE_TICKET");
    });
    // playerId2 still names reserves[2] from the refused request, so he is the one given up while
    // the monster stays.
    fields["playerId1"] = std::to_string(monster);
    fields["usePreserveItem"] = "true";
    const Json kept = post("/trade", fields);
    EXPECT_EQ(kept["preserveItemCnt"].asInt(), 0);
    withTeam([&](World& world, Team& team) {
        EXPECT_NE(rosterOf(world, team).find(monster), nullptr);
        EXPECT_EQ(rosterOf(world, team).find(reserves[2]), nullptr);
    });
}

TEST_F(MarketTest, APostingIsWonByTheHighestBidAndRefundedOtherwise) {
    makeRich();
    const Json board = get("/postings");
    ASSERT_EQ(board["status"].asString(), "BIDDING");
    const Json& won = board["psPlayers"][0];
    const Json& lost = board["psPlayers"][1];
    const auto path = [](const Json& offer, const char* action) {
        // dump writes the numeric ids as digits, but would put quotes around psCat, which is text
        // and therefore goes through asString.
        return "/postings/" + offer["psId"].dump() + "/" + offer["psCat"].asString() + "/" + offer["slotNo"].dump() +
               "/" + action;
    };
    post(path(won, "bid"), {{"ap", "9000000"}});
    post(path(lost, "bid"), {{"ap", "1"}});
    EXPECT_EQ(send(POST, path(lost, "bid"), {{"ap", "5"}}).code, "DUPLICATE_BID");
    EXPECT_EQ(send(POST, path(won, "proceed")).code, "INVALID_PS_STATUS");
    // Bids are taken from the balance when they are made, not when they win: 10,000,000 -
    // 9,000,001 leaves 999,999.
    EXPECT_EQ(team().ap, 10'000'000 - 9'000'001);

    // The board's own end time is used, so the step is right wherever in the bidding period the
    // test began.
    advance(board["endTime"].asInt64() - now);
    const Json prev = get("/postings");
    EXPECT_EQ(prev["status"].asString(), "PREV");
    EXPECT_TRUE(prev["psPlayers"][0]["success"].asBool());
    EXPECT_FALSE(prev["psPlayers"][1]["success"].asBool());
    EXPECT_EQ(post(path(won, "proceed"))["result"]["status"].asString(), "SUCCESS");
    EXPECT_EQ(post(path(lost, "proceed"))["result"]["status"].asString(), "FAILED");
    // Settling the lost bid gives its 1 AP back, while the winning 9,000,000 stays spent.
    EXPECT_EQ(team().ap, 10'000'000 - 9'000'000);
    // Now that both bids are settled, the ended board gives way to one open for bidding.
    EXPECT_EQ(get("/postings")["status"].asString(), "BIDDING");
    EXPECT_EQ(get("/postings/@prev")[0]["slots"][0]["ap"].asInt(), 9'000'000);
}

TEST_F(MarketTest, TheAlbumRemembersWishesAndSignsWithATicket) {
    const Json page = get("/playerAlbum");
    ASSERT_FALSE(page["players"].items().empty());
    // Points into page, which has to outlive it. The type N matters, because the ticket added
    // below is ALBUM_TICKET_N; the last card that fits is used.
    const Json* missing = nullptr;
    for (const Json& card : page["players"].items()) {
        if (!card["owned"].asBool() && card["playerType"].asString() == "N") missing = &card;
    }
    ASSERT_NE(missing, nullptr);
    const std::string id = (*missing)["playerId"].dump();
    post("/playerAlbum/" + id + "/wish", {{"wish", "true"}});
    EXPECT_EQ(get("/playerAlbum/wishPlayers")["players"].items().size(), 1u);
    // Without a ticket the signing is refused and the wish stays, so the same request can be
    // repeated once the ticket is there.
    EXPECT_EQ(send(POST, "/playerAlbum/" + id + "/scout", {{"wish", "true"}}).code, "NOT_ENOUGH_ITEM");
    withTeam([](World& world, Team& team) { addItem(world, team, "ALBUM_TICKET_N"); });
    const Json playerGet = post("/playerAlbum/" + id + "/scout", {{"wish", "true"}});
    EXPECT_TRUE(playerGet["wish"].asBool());
    // Signing a wished player also takes him off the wish list.
    EXPECT_TRUE(get("/playerAlbum/wishPlayers")["players"].items().empty());
    const Json again = get("/playerAlbum/" + page["teamCode"].asString() + "/" + page["year"].dump());
    for (const Json& card : again["players"].items()) {
        if (card["playerId"].dump() == id) {
            EXPECT_NE(card["firstOwnDate"].asString(), "null");
        }
    }
}

}  // namespace
}  // namespace server
