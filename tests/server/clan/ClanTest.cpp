#include "server/clan/Clans.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ClanTest : public ServerTest {
protected:
    Json state() { return get("/clan"); }

    // The first clan of the computer's.
    int computerClanId() {
        int id = 0;
        withTeam([&](World& world, Team&) {
            settleClans(world);
            id = world.all<Clan>().front()->id;
        });
        return id;
    }
};

TEST_F(ClanTest, ANewTeamMayApplyToTheComputersClans) {
    const Json reply = state();
    EXPECT_EQ(reply["type"].asString(), "APPLY");
    EXPECT_TRUE(reply["enabled"].asBool());
    EXPECT_FALSE(reply["restricted"].asBool());
    EXPECT_EQ(reply.find("applyClan"), nullptr);
    withTeam([](World& world, Team&) {
        const std::vector<Clan*> clans = world.all<Clan>();
        ASSERT_EQ(clans.size(), clanTuning(world).computerClans.size());
        for (const Clan* clan : clans) {
            EXPECT_TRUE(clan->computer);
            EXPECT_TRUE(clan->has(clan->masterId));
            EXPECT_LE(clan->teamCnt(), maxTeamCnt(world, *clan));
        }
    });
}

TEST_F(ClanTest, AMemberSeesItsClansPageAndALeaverIsBarred) {
    const int clanId = computerClanId();
    withTeam([&](World& world, Team& me) { joinClan(world, world.get<Clan>(clanId), me); });
    Json page = state();
    EXPECT_EQ(page["type"].asString(), "MAIN");
    EXPECT_EQ(page["clan"]["clanId"].asInt(), clanId);
    EXPECT_TRUE(page["myClan"].asBool());
    EXPECT_FALSE(page["clanMaster"].asBool());
    EXPECT_EQ(page["clanTeams"].items().back()["teamId"].asInt(), me.teamId);

    withTeam([&](World& world, Team& me) { leaveClan(world, world.get<Clan>(clanId), me.id); });
    const Json barred = state();
    EXPECT_EQ(barred["type"].asString(), "APPLY");
    EXPECT_TRUE(barred["restricted"].asBool());
    EXPECT_EQ(barred["restrictionResetDate"].asInt64(), now + barred["restrictedHours"].asInt() * kHour);
    advance(barred["restrictedHours"].asInt() * kHour);
    EXPECT_FALSE(state()["restricted"].asBool());
}

TEST_F(ClanTest, AMasterWhoLeavesHandsTheClanOnAndTheLastMemberClosesIt) {
    withTeam([](World& world, Team& me) {
        settleClans(world);
        Clan& clan = world.add(Clan{.name = "우리끼리", .stadiumId = 1, .masterId = me.id});
        joinClan(world, clan, me);
        Team& other = teamOf(world, world.all<Clan>().front()->memberIds.back());
        leaveClan(world, *world.all<Clan>().front(), other.id);
        joinClan(world, clan, other);
        leaveClan(world, clan, me.id);
        EXPECT_EQ(clan.masterId, other.id);
        const int id = clan.id;
        leaveClan(world, clan, other.id);
        EXPECT_EQ(world.find<Clan>(id), nullptr);
    });
}

TEST_F(ClanTest, ASeasonsEndIsKeptAndCrownsAChampionPerStadium) {
    const Json first = state();
    const int clanId = computerClanId();
    withTeam([&](World& world, Team& me) {
        Clan& clan = world.get<Clan>(clanId);
        joinClan(world, clan, me);
        clan.score.point = 1000;
        world.of<ClanMember>(me.id).score = {.point = 9, .winCnt = 3};
    });
    int days = 0;
    withTeam([&](World& world, Team&) { days = clanTuning(world).seasonDays; });
    advance(days * kDay);
    const Json page = state();
    EXPECT_EQ(page["season"]["no"].asInt(), 2);
    EXPECT_GT(page["season"]["endDate"].asInt64(), now.load());
    withTeam([&](World& world, Team& me) {
        const Clan& clan = world.get<Clan>(clanId);
        ASSERT_FALSE(clan.history.empty());
        EXPECT_EQ(clan.history.front().rank, 1);
        EXPECT_EQ(clan.history.front().point, 1000);
        EXPECT_EQ(clan.champCnt, 1);
        const ClanMember& member = world.of<ClanMember>(me.id);
        EXPECT_TRUE(member.badgeReceivable);
        ASSERT_EQ(member.history.size(), 1U);
        EXPECT_EQ(member.history.front().point, 9);
        EXPECT_EQ(member.score.point, 0);
    });
    EXPECT_EQ(first["type"].asString(), "APPLY");
}

TEST_F(ClanTest, AGradeBelowTheGateMayNotJoin) {
    withTeam([](World&, Team& me) { me.grade = 0; });
    EXPECT_FALSE(state()["enabled"].asBool());
}

}  // namespace
}  // namespace server
