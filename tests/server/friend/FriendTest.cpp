/*
 * Exercises friendships from request to removal, along with friend games, rewards, search and
 * recommendations. Requests are sent as the user held in me, and as() swaps that user for another
 * so that both sides of a friendship can be checked. Other people answer when a test makes them,
 * while computer-run teams ask and answer by themselves as the clock moves on. The last test edits
 * the saved database between two runs of the server.
 */
#include <sqlite3.h>

#include "server/friend/Friends.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

std::string path(const std::string& format, int teamId) {
    // The format arrives as a run-time string, which fmt accepts only through fmt::runtime. With
    // team 7, /friends/{}/play becomes /friends/7/play.
    return fmt::format(fmt::runtime(format), teamId);
}

class FriendTest : public ServerTest {
protected:
    // Acts as `user` for the length of `act`.
    void as(const User& user, const std::function<void()>& act) {
        // A failed ASSERT inside act returns from act alone, so me is still put back afterwards.
        const User mine = std::exchange(me, user);
        act();
        me = mine;
    }

    static std::vector<int> teamIds(const Json& list, const char* key) {
        std::vector<int> ids;
        // Some lists wrap the team in an entry and others hold the teams themselves, and both are
        // read here. The order of the list is kept, which the checks on recommendations rely on.
        for (const Json& entry : list[key].items())
            ids.push_back(entry.find("team") ? entry["team"]["teamId"].asInt() : entry["teamId"].asInt());
        return ids;
    }
};

TEST_F(FriendTest, TwoPeopleBecomeFriendsAndPlayUpToTheDailyLimit) {
    const User other = registerGuest("lg");
    EXPECT_EQ(send(POST, path("/friends/requests/{}/send", me.teamId)).code, "CANNOT_SEND_FRIEND_REQUEST");
    // The flag is true before the request and false once it is waiting, in step with the refusal
    // of a second request.
    EXPECT_TRUE(get(path("/teams/{}", other.teamId))["info"]["friendReqAvailable"].asBool());
    EXPECT_EQ(post(path("/friends/requests/{}/send", other.teamId))["otherTeamId"].asInt(), other.teamId);
    EXPECT_EQ(send(POST, path("/friends/requests/{}/send", other.teamId)).code, "DUPLICATE_FRIEND_REQUEST");
    EXPECT_FALSE(get(path("/teams/{}", other.teamId))["info"]["friendReqAvailable"].asBool());
    EXPECT_EQ(teamIds(get("/friends/requests/@send"), "requests"), std::vector{other.teamId});
    // A person answers in their own time.
    advance(kDay);
    EXPECT_EQ(teamIds(get("/friends/requests/@send"), "requests"), std::vector{other.teamId});

    // Inside as() the name me stands for the other user, so the own team's id is saved beforehand.
    const int myId = me.teamId;
    as(other, [&] {
        EXPECT_EQ(get("/main")["friendReqBadgeNum"].asInt(), 1);
        get("/friends");  // where a computer-run team's request comes in
        EXPECT_EQ(get("/main")["friendReqBadgeNum"].asInt(), 2);
        const Json accepted = post(path("/friends/requests/{}/accept", myId));
        // Two requests were waiting, and the one left is the computer-run team's.
        EXPECT_EQ(accepted["requests"].items().size(), 1U);
        EXPECT_EQ(teamIds(accepted, "friends"), std::vector{myId});
        // Accepting uses the request up, so it cannot be accepted twice.
        EXPECT_EQ(send(POST, path("/friends/requests/{}/accept", myId)).code, "NOT_EXIST_FRIEND_REQUEST");
    });
    EXPECT_TRUE(get("/friends/requests/@send")["requests"].items().empty());
    EXPECT_EQ(send(POST, path("/friends/requests/{}/send", other.teamId)).code, "ALREADY_FRIEND");

    // Five games fit into one day, and the sixth is refused until the clock has moved on by a day.
    for (int game = 0; game < 5; ++game) {
        const Json played = post(path("/friends/{}/play", other.teamId));
        EXPECT_EQ(played["gameResult"]["gameType"].asString(), "FRIEND");
    }
    EXPECT_EQ(send(POST, path("/friends/{}/play", other.teamId)).code, "EXCEED_FRIEND_MATCH_COUNT");
    const Json mine = get("/friends")["friends"][0];
    as(other, [&] {
        const Json theirs = get("/friends")["friends"][0];
        // Both sides see the same games with the scores swapped: my score is the friend's
        // friendScore.
        EXPECT_EQ(theirs["myScore"].asInt(), mine["friendScore"].asInt());
        EXPECT_EQ(theirs["friendScore"].asInt(), mine["myScore"].asInt());
        EXPECT_EQ(theirs["lastMatchDateStr"].asString(), mine["lastMatchDateStr"].asString());
    });
    EXPECT_NE(mine["winStatus"].asString(), "null");
    advance(kDay);
    post(path("/friends/{}/play", other.teamId));

    EXPECT_TRUE(post(path("/friends/{}/remove", other.teamId))["friends"].items().empty());
    // Removing a friend ends the friendship on both sides, though just one of them asked for it.
    as(other, [&] { EXPECT_TRUE(get("/friends")["friends"].items().empty()); });
    EXPECT_EQ(send(POST, path("/friends/{}/play", other.teamId)).code, "NOT_FRIEND");
}

TEST_F(FriendTest, ComputerRunTeamsAskOnceInAWhileAndAnswerWhatTheyAreAsked) {
    // Looking at the friends is what lets a computer-run team's request come in, so this has to
    // happen before the requests are read.
    const Json friends = get("/friends");
    EXPECT_TRUE(friends["friends"].items().empty());
    EXPECT_TRUE(friends["recommendEnabled"].asBool());
    const std::vector<int> askers = teamIds(get("/friends/requests/@recv"), "requests");
    ASSERT_EQ(askers.size(), 1U);
    advance(kHour);
    // An hour later the same request is still the only one.
    EXPECT_EQ(teamIds(get("/friends/requests/@recv"), "requests"), askers);
    post(path("/friends/requests/{}/deny", askers[0]));
    EXPECT_EQ(get("/main")["friendReqBadgeNum"].asInt(), 0);
    // With the first request denied, a new one has come in after eight more hours, and again just
    // one.
    advance(8 * kHour);
    EXPECT_EQ(get("/friends/requests/@recv")["requests"].items().size(), 1U);

    const std::vector<int> recommended = teamIds(get("/friends/recommends"), "teams");
    ASSERT_EQ(recommended.size(), 6U);
    for (const int teamId : recommended) post(path("/friends/requests/{}/send", teamId));
    EXPECT_EQ(get("/friends/requests/@send")["requests"].items().size(), 6U);
    // Computer-run teams settle their requests within two minutes, whereas a person's request was
    // still waiting after a day. A refusal clears the request just as an acceptance does.
    advance(2 * kMinute);
    EXPECT_TRUE(get("/friends/requests/@send")["requests"].items().empty());
    // Three in four of six teams is 4.5 on average, so the exact count depends on the random draws
    // made up to here. A change that adds or removes a draw earlier on can alter it.
    const size_t made = get("/friends")["friends"].items().size();
    // Three in four say yes: at this seed, one says no.
    EXPECT_EQ(made, 5U);
}

TEST_F(FriendTest, TheRewardsFollowTheNumberOfFriends) {
    const Json invite = get("/friends/invite");
    EXPECT_NE(invite["smsInviteMsg"].asString().find(team().name), std::string::npos);

    const Json first = get("/friends")["rewards"][0];
    EXPECT_EQ(first["friendCnt"].asInt(), 1);
    EXPECT_FALSE(first["available"].asBool());
    // Rewards are numbered from 1. The first exists but has not been earned, while the second does
    // not exist, hence the two different codes.
    EXPECT_EQ(send(POST, "/friends/rewards/1").code, "NOT_ENOUGH_FRIEND");
    EXPECT_EQ(send(POST, "/friends/rewards/2").code, "INVALID_PARAMETER");

    // The request came in with the look at /friends above. If there were none, at() would throw
    // instead of reading past the end.
    const int asker = teamIds(get("/friends/requests/@recv"), "requests").at(0);
    post(path("/friends/requests/{}/accept", asker));
    // The friends are left out of this reply unless includeFriends asks for them.
    EXPECT_EQ(get("/friends/requests/@recv").find("friends"), nullptr);
    EXPECT_EQ(teamIds(get("/friends/requests/@recv", {{"includeFriends", true}}), "friends"), std::vector{asker});
    EXPECT_TRUE(get("/friends")["rewards"][0]["available"].asBool());
    // Read after the friend has been accepted, so that the difference is the reward alone.
    const int ap = team().ap;
    const Json received = post("/friends/rewards/1");
    EXPECT_EQ(received["reward"]["ap"].asInt(), 500);
    EXPECT_EQ(team().ap, ap + 500);
    EXPECT_TRUE(get("/friends")["rewards"][0]["received"].asBool());
    EXPECT_EQ(send(POST, "/friends/rewards/1").code, "ALREADY_RECV_REWARD");
}

TEST_F(FriendTest, SearchFindsStrangersByNameAndPlatformUid) {
    const User other = registerGuest("lg");
    // The name of a team can be read only while its owner is me, so it is carried out of as() in a
    // variable.
    const std::string name = [&] {
        std::string found;
        as(other, [&] { found = team().name; });
        return found;
    }();
    EXPECT_EQ(teamIds(post("/friends/search", {{"keyword", name}}), "teams"), std::vector{other.teamId});
    EXPECT_EQ(post("/friends/search", {{"keyword", name}})["keyword"].asString(), name);
    EXPECT_EQ(send(POST, "/friends/search", {{"keyword", ""}}).code, "INVALID_PARAMETER");
    // A guest has no uid at the platform that another could know.
    EXPECT_TRUE(post("/friends/search/vesk", {{"veskUids", other.guestUid + ",A999,"}})["teams"].items().empty());
    // Asking each other makes friends at once.
    const int myId = me.teamId;
    as(other, [&] { post(path("/friends/requests/{}/send", myId)); });
    // The other team's request is already waiting, so this one completes the friendship and nobody
    // has to accept.
    post(path("/friends/requests/{}/send", other.teamId));
    EXPECT_EQ(teamIds(get("/friends"), "friends"), std::vector{other.teamId});
    // The same keyword found this team before, but friends are left out of a search.
    EXPECT_TRUE(post("/friends/search", {{"keyword", name}})["teams"].items().empty());

    // Once my team belongs to an account, those who know its uid find it, under the account's name.
    const Json account = askPlatform("/account/login", {{"did", me.did}, {"name", "감독님"}});
    // Moves the guest's team to the account, with the uid and session key that the login has just
    // returned.
    EXPECT_EQ(send(POST, "/auth/transit",
                   {{"veskUid", account["uid"]},
                    {"did", me.did},
                    {"sessionKey", account["sessionkey"]},
                    {"guestUid", me.guestUid},
                    {"teamNo", 0}})
                  .code,
              "SUCCESS");
    as(other, [&] {
        // The friendship is ended first, since a search is for people who are not friends yet.
        post(path("/friends/{}/remove", myId));
        const Json found = post("/friends/search/vesk", {{"veskUids", account["uid"].asString() + ",,"}});
        EXPECT_EQ(teamIds(found, "teams"), std::vector{myId});
        EXPECT_EQ(found["teams"][0]["veskName"].asString(), "감독님");
    });
}

TEST_F(FriendTest, RecommendationsFollowWhenPeopleWereSeenInGamesSavedBeforeTheyWereLookedUpSo) {
    const User first = registerGuest("lg");
    // The minute between the two sign-ups gives them different times, without which their order
    // would not be settled.
    advance(kMinute);
    const User latest = registerGuest("lg");
    // The saved game as it was before people's teams were looked up by when they were seen.
    server.reset();
    // The server has been shut down by now, so the database can be changed without it holding the
    // file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "data" / "server.db").c_str(), &db), SQLITE_OK);
    // Deleting the rows and setting the version back to 1 makes the next start meet an older save,
    // whose lookup by time seen has to be built again.
    EXPECT_EQ(
        sqlite3_exec(db, "DELETE FROM keys WHERE name = 'seen'; PRAGMA user_version = 1", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The connection is closed before the restart so that the server does not share the file with
    // it.
    sqlite3_close(db);
    restart();
    const std::vector<int> recommended = teamIds(get("/friends/recommends"), "teams");
    ASSERT_GE(recommended.size(), 2U);
    // Whoever was seen last comes first, and both people stand ahead of any other team in the
    // list.
    EXPECT_EQ(recommended[0], latest.teamId);
    EXPECT_EQ(recommended[1], first.teamId);
}

}  // namespace
}  // namespace server
