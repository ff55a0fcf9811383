#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class PvpTest : public ServerTest {
protected:
    // From the first play request to the key players.
    Json toTactics() {
        EXPECT_EQ(post("/pvp/play", {{"isLast", false}})["state"].asString(), "WAIT");
        advance(3 * kSecond);
        const Json playing = post("/pvp/play", {{"isLast", false}});
        EXPECT_EQ(playing["state"].asString(), "PLAYING");
        EXPECT_EQ(playing["gameInfo"]["gameType"].asString(), "PVP");
        EXPECT_EQ(post("/pvp/loadingComplete")["state"].asString(), "LOADING");
        const Json tactic = post("/pvp/loadingComplete");
        EXPECT_EQ(tactic["state"].asString(), "TACTIC");
        return tactic["tacticInfo"];
    }
};

TEST_F(PvpTest, TheFirstVisitCopiesTheMainLineupOnce) {
    const Json first = get("/pvp")["gameInfo"];
    EXPECT_TRUE(first["autoLoaded"].asBool());
    EXPECT_EQ(first["record"]["pvpPoint"].asInt(), 1000);
    EXPECT_EQ(first["ranks"].items().size(), 1u);
    EXPECT_TRUE(first["reward"].members().empty());
    EXPECT_FALSE(get("/pvp")["gameInfo"]["autoLoaded"].asBool());
    EXPECT_FALSE(get("/pvp/roster")["autoLoaded"].asBool());
}

TEST_F(PvpTest, AWaitGivenUpEndsWithATimeoutAndGivesTheTicketBack) {
    get("/pvp");
    const int tickets = get("/pvp")["team"]["ticketCnt"].asInt();
    const Json wait = post("/pvp/play", {{"isLast", false}});
    EXPECT_EQ(wait["state"].asString(), "WAIT");
    EXPECT_EQ(wait["startTime"].asInt64(), now.load());
    EXPECT_EQ(post("/pvp/play", {{"isLast", true}})["state"].asString(), "TIMEOUT");
    EXPECT_EQ(get("/pvp")["team"]["ticketCnt"].asInt(), tickets);
}

TEST_F(PvpTest, AChosenTacticIsPlayedAndTheResultWaitsItsTurn) {
    const Json tactics = toTactics();
    EXPECT_TRUE(tactics["home"].asBool());
    EXPECT_EQ(tactics["homeTactics"].items().size(), 3u);
    EXPECT_EQ(post("/pvp/tactic", {{"myTacticNo", 1}, {"otherTacticNo", 2}})["state"].asString(), "PLAYING");
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "PLAYING");
    advance(2 * kSecond);
    const Json finished = get("/pvp/result");
    EXPECT_EQ(finished["state"].asString(), "FINISHED");
    EXPECT_EQ(finished["gameResult"]["gameType"].asString(), "PVP");
    const Json info = get("/pvp")["gameInfo"];
    EXPECT_EQ(info["recentGames"].items().size(), 1u);
    const Json record = info["record"];
    EXPECT_EQ(record["winCnt"].asInt() + record["drawCnt"].asInt() + record["loseCnt"].asInt(), 1);
}

TEST_F(PvpTest, WithoutAChoiceTheGameIsPlayedWhenTheTimeIsUp) {
    toTactics();
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "PLAYING");
    advance(20 * kSecond);
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "PLAYING");
    advance(2 * kSecond);
    EXPECT_EQ(get("/pvp/result")["state"].asString(), "FINISHED");
    EXPECT_EQ(send(GET, "/pvp/result").code, "INVALID_PVP_STATE");
}

TEST_F(PvpTest, ANewSeasonShowsTheLastOnesRecordAndRewardOnce) {
    toTactics();
    advance(25 * kSecond);
    get("/pvp/result");
    const int ap = get("/pvp")["team"]["ap"].asInt();
    advance(7 * kDay);
    const Json reply = get("/pvp");
    const Json info = reply["gameInfo"];
    EXPECT_EQ(info["reward"]["ap"].asInt(), 5000);
    EXPECT_EQ(reply["team"]["ap"].asInt(), ap + 5000);
    const Json last = info["prevRecord"];
    EXPECT_EQ(last["winCnt"].asInt() + last["drawCnt"].asInt() + last["loseCnt"].asInt(), 1);
    EXPECT_EQ(info["record"]["pvpPoint"].asInt(), 1000);
    EXPECT_TRUE(info["recentGames"].items().empty());
    EXPECT_TRUE(get("/pvp")["gameInfo"]["reward"].members().empty());
}

}  // namespace
}  // namespace server
