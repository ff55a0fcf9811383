/*
 * Drives guest login, registration, account linking and the reward for a long absence through
 * requests, and checks both the answers and what is stored. Credentials travel as Fields: signIn
 * gets them from the platform, and registerMember and link add their own entries to a copy. The
 * fixture's `me` is the shared state, since signIn and link read the device and guest ids from it
 * when they are called. A test that assigns `me` therefore changes who asks from then on, and the
 * order of signing in and registering matters.
 */
#include "server/base/Text.h"
#include "server/rules/Catalogue.h"
#include "server/rules/Lineups.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class LoginTest : public ServerTest {
protected:
    Reply logIn(const User& user) {
        // Returns the whole reply instead of only its data, because several tests expect a refusal
        // and read its code.
        return send(POST, "/auth/@guest", {{"guestUid", user.guestUid}, {"did", user.did}});
    }

    // The credentials of a named account on my device.
    Fields signIn(const std::string& name) {
        const Json account = askPlatform("/account/login", {{"did", me.did}, {"name", name}});
        return {{"veskUid", account["uid"]}, {"did", me.did}, {"sessionKey", account["sessionkey"]}};
    }

    // Gives the account a team of its own, beside the one the guest on this device already has,
    // and returns its id. Only with both in place does linking raise the question of which to
    // keep.
    int registerMember(Fields credentials) {
        credentials.merge(firstChoices("lg"));
        credentials["authType"] = "VESK";
        return post("/teams/@new", credentials)["team"]["teamId"].asInt();
    }

    // A teamNo of 0 makes no choice, 1 keeps the guest's team and 2 the account's. With 0 the link
    // succeeds outright unless the account already has a team; then the reply describes both.
    Reply link(Fields credentials, int teamNo) {
        credentials.insert({{"guestUid", me.guestUid}, {"teamNo", teamNo}});
        return send(POST, "/auth/transit", credentials);
    }
};

TEST_F(LoginTest, AGuestFindsTheSameTeamAfterARestartAndNoSecretIsStored) {
    const Json before = logIn(me).data;
    // The server is gone before its file is read, so the search sees what is left on disk and not
    // what was still in memory.
    server.reset();
    const std::string saved = readFile(options.dataDir / "server.db");
    // Finding the team's name shows that text in the file can be found by a plain search. Without
    // that, not finding the token and the did would prove nothing.
    EXPECT_NE(saved.find(before["team"]["teamName"].asString()), std::string::npos);
    EXPECT_EQ(saved.find(me.token), std::string::npos);
    EXPECT_EQ(saved.find(me.did), std::string::npos);

    restart();
    const Json after = logIn(me).data;
    EXPECT_EQ(after["team"], before["team"]);
    EXPECT_EQ(after["roster"], before["roster"]);
    // The main screen's summary is the login's, with the roster beside it.
    const Json main = get("/main");
    EXPECT_EQ(main["roster"], after["roster"]);
    Json summary = Json::object();
    for (const auto& [key, value] : main.members()) {
        if (key != "roster") summary.append(key, value);
    }
    EXPECT_EQ(summary, after["mainInfo"]);
}

TEST_F(LoginTest, KnowingAUidIsNotEnough) {
    // The guestUid is right, but the did belongs to another guest.
    EXPECT_EQ(logIn({.guestUid = me.guestUid, .did = newGuest().did}).code, "AUTH_FAILED");
    Fields credentials = signIn("감독님");
    credentials["sessionKey"] = "guessed";
    EXPECT_EQ(send(POST, "/auth", credentials).code, "AUTH_FAILED");

    const Fields victim = signIn("감독님");
    // The new guest links with the veskUid of the account signed in above, but sends no sessionKey
    // at all.
    me = registerGuest();
    EXPECT_EQ(link({{"veskUid", victim.at("veskUid")}, {"did", me.did}}, 1).code, "AUTH_FAILED");
}

TEST_F(LoginTest, EveryClubOffersCorePlayersAndGivesAPlayableTeam) {
    const Reply newcomer = logIn(newGuest());
    ASSERT_EQ(newcomer.code, "NOT_CREATE_TEAM");
    EXPECT_EQ(newcomer.params["realTeams"].items().size(), 14u);
    for (const Json& club : newcomer.params["realTeams"].items()) {
        const std::string& code = club["teamCode"].asString();
        const Json offered = get("/corePlayers/" + code);
        EXPECT_EQ(offered["fielders"].items().size(), 4u) << code;
        EXPECT_EQ(offered["pitchers"].items().size(), 4u) << code;

        // The new guest becomes `me`, so that the checks below look at the team just made for this
        // club. The first fielder and the first pitcher offered are the ones expected in its
        // lineup.
        me = registerGuest(code);
        withTeam([&](World& world, Team& team) {
            const Roster& roster = rosterOf(world, team);
            EXPECT_TRUE(isValidLineup(world, team, roster.lineup));
            EXPECT_TRUE(roster.lineup.includes(offered["fielders"][0]["playerId"].asInt()));
            EXPECT_TRUE(roster.lineup.includes(offered["pitchers"][0]["playerId"].asInt()));
            EXPECT_EQ(roster.players.size(), 29u);
        });
    }
}

TEST_F(LoginTest, RegistrationTakesOnlyOfferedPlayersAndHappensOnce) {
    const User user = newGuest();
    Fields fields = firstChoices("lg");
    fields.insert({{"authType", "GUEST"}, {"guestUid", user.guestUid}, {"did", user.did}});
    Fields cheating = fields;
    // Every other choice still fits lg; the batter alone comes from what nc offers, so the refusal
    // can only be about him.
    cheating["coreBatId"] = firstChoices("nc")["coreBatId"];
    EXPECT_EQ(send(POST, "/teams/@new", cheating).code, kInvalidParameter);
    // The same request twice must give the same team, not a second one. Which of the two calls
    // runs first does not matter, as they are identical.
    EXPECT_EQ(post("/teams/@new", fields)["team"], post("/teams/@new", fields)["team"]);
}

TEST_F(LoginTest, LinkingMovesTheTeamToTheAccountAndPaysOnce) {
    const Fields credentials = signIn("감독님");
    const std::size_t gifts = get("/gifts").items().size();
    EXPECT_EQ(link(credentials, 0).code, "SUCCESS");
    // Repeating the link still succeeds, but the gift count below may have grown by one only.
    EXPECT_EQ(link(credentials, 0).code, "SUCCESS");
    EXPECT_EQ(post("/auth", credentials)["team"]["teamId"], Json(me.teamId));
    EXPECT_EQ(get("/gifts").items().size(), gifts + 1);
}

TEST_F(LoginTest, WithTwoTeamsLinkingAsksWhichToKeep) {
    // Each choice gets a fresh guest and a fresh account, as a link made in the first round would
    // spoil the second.
    for (const int teamNo : {1, 2}) {
        me = registerGuest();
        const Fields credentials = signIn(fmt::format("감독{}", teamNo));
        const int membersTeam = registerMember(credentials);
        const Reply question = link(credentials, 0);
        ASSERT_EQ(question.code, "VESK_TRANSITION");
        EXPECT_EQ(question.params["team1"]["teamId"], Json(me.teamId));
        EXPECT_EQ(question.params["team2"]["teamId"], Json(membersTeam));

        EXPECT_EQ(link(credentials, teamNo).code, "SUCCESS");
        EXPECT_EQ(post("/auth", credentials)["team"]["teamId"], Json(teamNo == 1 ? me.teamId : membersTeam));
        // The guest's session lives on with its team; when the account's team is kept instead, the
        // old token is refused.
        EXPECT_EQ(send(GET, "/main").code, teamNo == 1 ? "SUCCESS" : "INVALID_TOKEN");
    }
}

TEST_F(LoginTest, ALongAbsenceIsRewardedOnce) {
    const int ap = team().ap;
    // Six days away bring nothing, seven more after that login do. The exact limit between them is
    // not pinned down here.
    advance(6 * kDay);
    EXPECT_EQ(logIn(me).data.find("returnReward"), nullptr);
    advance(7 * kDay);
    const Json reply = logIn(me).data;
    EXPECT_GT(team().ap, ap);
    // The team in the reply is shown as it was before the reward: with 5000 AP there and a reward
    // of 300, the stored team has 5300.
    EXPECT_EQ(reply["team"]["ap"].asInt() + reply["returnReward"]["ap"].asInt(), team().ap);
    EXPECT_EQ(logIn(me).data.find("returnReward"), nullptr);
}

}  // namespace
}  // namespace server
