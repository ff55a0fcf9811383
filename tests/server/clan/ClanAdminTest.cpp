/*
 * Checks the routes by which a clan's master renames, moves, staffs, hands over and closes a clan.
 * The fixture builds the clan straight in the world; the tests then go through the request routes
 * and compare both the reply and the stored clan. send is used where a refusal code is expected,
 * post and get where the reply body is read. Requests and withTeam act for the account in me, so a
 * test changes sides by assigning me.
 */
#include <fmt/format.h>

#include "server/clan/Clans.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ClanAdminTest : public ServerTest {
protected:
    // A clan of mine at the stadium, with `others` computer-run members taken from the computer's clans.
    int foundClan(int others, int stadiumId = 1) {
        int id = 0;
        withTeam([&](World& world, Team& me) {
            settleClans(world);
            std::vector<int> taken;
            for (Clan* clan : world.all<Clan>()) {
                // Stopping at one member matters: a clan whose last team leaves is removed, and
                // the pointers of this loop must stay usable. The teams are collected before the
                // new clan is added, so it can't be drawn from itself.
                while (std::ssize(taken) < others && clan->teamCnt() > 1) {
                    const int teamId = clan->memberIds.back();
                    leaveClan(world, *clan, teamId);
                    taken.push_back(teamId);
                }
            }
            Clan& clan =
                world.add(Clan{.name = "우리끼리", .stadiumId = stadiumId, .masterId = me.id, .createdAt = world.now});
            joinClan(world, clan, me);
            for (const int teamId : taken) joinClan(world, clan, teamOf(world, teamId));
            id = clan.id;
        });
        return id;
    }

    // Another person, who has applied to the clan.
    User applicant(int clanId) {
        // registerGuest replaces me, so the owner is kept and put back. The application is written
        // straight into the new team's ClanMember, which passes by the checks of the apply route.
        const User owner = me;
        me = registerGuest("lg");
        withTeam([&](World& world, Team& team) {
            ClanMember& member = world.of<ClanMember>(team.id);
            member.applyClanId = clanId;
            member.applyAt = world.now;
        });
        User other = me;
        me = owner;
        return other;
    }

    // A snapshot taken by value, so it stays valid after withTeam returns but doesn't follow later
    // requests; the tests ask again after a change.
    Clan clan(int id) {
        Clan copy;
        withTeam([&](World& world, Team&) { copy = world.get<Clan>(id); });
        return copy;
    }
};

TEST_F(ClanAdminTest, OnlyTheMasterAdministers) {
    const int clanId = foundClan(2);
    const int memberId = clan(clanId).memberIds[1];
    // The mastership moves while my team stays a member, so the refusals are about the role and
    // not about membership.
    withTeam([&](World& world, Team&) { world.get<Clan>(clanId).masterId = memberId; });
    const std::pair<Method, std::string> routes[] = {
        {GET, "/clan/manage"},
        {POST, "/clan/name"},
        {POST, "/clan/recruit"},
        {POST, "/clan/stadium"},
        {POST, "/clan/close"},
        {GET, "/clan/applicants"},
        {POST, fmt::format("/clan/applicants/{}/accept", memberId)},
        {GET, "/clan/teams"},
        {POST, fmt::format("/clan/teams/{}/kick", memberId)},
        {POST, fmt::format("/clan/teams/{}/transfer", memberId)},
    };
    for (const auto& [method, path] : routes) {
        EXPECT_EQ(send(method, path, {{"clanName", "새이름"}, {"recruitable", "false"}, {"stadiumId", 2}}).code,
                  "NOT_CLAN_MASTER")
            << path;
    }
    // Three teams and the same master show that none of the refused calls went through, kick and
    // transfer included.
    EXPECT_EQ(clan(clanId).teamCnt(), 3);
    EXPECT_EQ(clan(clanId).masterId, memberId);
}

TEST_F(ClanAdminTest, ARenameIsPaidForAndMustBeFreeAndOfALength) {
    const int clanId = foundClan(0);
    withTeam([](World&, Team& me) { me.cash = 1000; });
    int price = 0;
    withTeam([&](World& world, Team&) { price = clanTuning(world).changeNameCash; });

    EXPECT_EQ(send(POST, "/clan/name", {{"clanName", "가"}}).code, "INVALID_CLAN_NAME_LENGTH");
    // This name belongs to a computer's clan, which foundClan has settled.
    EXPECT_EQ(send(POST, "/clan/name", {{"clanName", "새벽야구단"}}).code, "DUPLICATE_CLAN_NAME");
    // The same name again costs nothing.
    post("/clan/name", {{"clanName", "우리끼리"}});
    // Read after two refusals and the unchanged name, so it covers all three as free.
    EXPECT_EQ(team().cash, 1000);

    const Json reply = post("/clan/name", {{"clanName", "저녁노을"}});
    EXPECT_EQ(reply["info"]["clan"]["clanName"].asString(), "저녁노을");
    EXPECT_EQ(reply["team"]["cash"].asInt(), 1000 - price);
    EXPECT_EQ(clan(clanId).name, "저녁노을");

    withTeam([](World&, Team& me) { me.cash = 0; });
    EXPECT_EQ(send(POST, "/clan/name", {{"clanName", "한여름"}}).code, "NOT_ENOUGH_CASH");
    EXPECT_EQ(clan(clanId).name, "저녁노을");
}

TEST_F(ClanAdminTest, RecruitingAndAMoveWithinTheStadiumsLimit) {
    // Eleven others and my team make the twelve that the moves below are measured against.
    const int clanId = foundClan(11);
    EXPECT_FALSE(post("/clan/recruit", {{"recruitable", "false"}})["recruitable"].asBool());
    EXPECT_FALSE(clan(clanId).recruitable);
    EXPECT_FALSE(get("/clan/manage")["stadiums"].items().empty());

    // Twelve teams fit into stadium 3 but not into stadium 4.
    withTeam([](World&, Team& me) { me.cash = 500; });
    EXPECT_EQ(send(POST, "/clan/stadium", {{"stadiumId", 4}}).code, "EXCEED_MAX_CLAN_TEAM_CNT");
    EXPECT_EQ(send(POST, "/clan/stadium", {{"stadiumId", 99}}).code, "INVALID_PARAMETER");
    const Json moved = post("/clan/stadium", {{"stadiumId", 3}});
    EXPECT_EQ(moved["info"]["stadiumId"].asInt(), 3);
    EXPECT_LT(moved["team"]["cash"].asInt(), 500);
    EXPECT_EQ(clan(clanId).stadiumId, 3);
}

TEST_F(ClanAdminTest, AnApplicantIsTakenWhileThereIsRoomOrTurnedAway) {
    // Eight others and my team are nine at stadium 4, which leaves one place for two applicants.
    const int clanId = foundClan(8, 4);
    const User first = applicant(clanId);
    const User second = applicant(clanId);
    Json applicants = get("/clan/applicants");
    ASSERT_EQ(applicants.items().size(), 2U);
    EXPECT_EQ(applicants.items()[0]["teamId"].asInt(), first.teamId);
    EXPECT_FALSE(applicants.items()[0]["team"]["teamName"].asString().empty());

    applicants = post(fmt::format("/clan/applicants/{}/accept", first.teamId))["applicants"];
    EXPECT_EQ(applicants.items().size(), 1U);
    EXPECT_TRUE(clan(clanId).has(first.teamId));
    // Ten is all that stadium 4 holds.
    EXPECT_EQ(send(POST, fmt::format("/clan/applicants/{}/accept", second.teamId)).code, "EXCEED_MAX_CLAN_TEAM_CNT");
    EXPECT_EQ(send(POST, fmt::format("/clan/applicants/{}/accept", me.teamId)).code, "NOT_FOUND");

    EXPECT_TRUE(post(fmt::format("/clan/applicants/{}/deny", second.teamId))["applicants"].items().empty());
    // Seen from the denied team, the application is gone and not merely hidden from the master.
    me = second;
    EXPECT_EQ(get("/clan")["type"].asString(), "APPLY");
    EXPECT_EQ(get("/clan").find("applyClan"), nullptr);
}

TEST_F(ClanAdminTest, TheMasterExpelsOthersAndHandsTheClanOver) {
    const int clanId = foundClan(3);
    const std::vector<int> members = clan(clanId).memberIds;
    // The master can be the target of neither call.
    EXPECT_EQ(send(POST, fmt::format("/clan/teams/{}/kick", me.teamId)).code, "NOT_FOUND");
    EXPECT_EQ(send(POST, fmt::format("/clan/teams/{}/transfer", me.teamId)).code, "NOT_FOUND");

    const Json kicked = post(fmt::format("/clan/teams/{}/kick", members[3]));
    EXPECT_EQ(kicked["clan"]["teamCnt"].asInt(), 3);
    EXPECT_EQ(kicked["teams"].items().size(), 3U);
    EXPECT_FALSE(clan(clanId).has(members[3]));

    const Json handed = post(fmt::format("/clan/teams/{}/transfer", members[1]));
    EXPECT_EQ(handed["type"].asString(), "MAIN");
    EXPECT_FALSE(handed["clanMaster"].asBool());
    EXPECT_EQ(clan(clanId).masterId, members[1]);
    // Handing over gives up the role and not the membership, yet the manage page closes to me at
    // once.
    EXPECT_TRUE(clan(clanId).has(me.teamId));
    EXPECT_EQ(send(GET, "/clan/manage").code, "NOT_CLAN_MASTER");
}

TEST_F(ClanAdminTest, AClanClosesOnlyWhenItsMasterIsAlone) {
    const int clanId = foundClan(1);
    EXPECT_EQ(send(POST, "/clan/close").code, "CANNOT_CLOSE_CLAN");
    post(fmt::format("/clan/teams/{}/kick", clan(clanId).memberIds[1]));
    const Json closed = post("/clan/close");
    EXPECT_EQ(closed["info"]["type"].asString(), "APPLY");
    EXPECT_FALSE(closed["team"].isNull());
    withTeam([&](World& world, Team&) { EXPECT_EQ(world.find<Clan>(clanId), nullptr); });
}

}  // namespace
}  // namespace server
