/*
 * Checks how a team comes into a clan and out of it, and what a season's end does to clan and
 * member. ClanTest calls joinClan and leaveClan in the world and reads the effect from the clan
 * page, whose type is APPLY for a team without a clan and MAIN for a member. ClanApplyTest takes
 * the request routes instead: applying, founding, searching, leaderboards and the greeting.
 * Waiting is done by moving the clock with advance, at times to one second before a limit and then
 * onto it.
 */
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
            // settleClans has to come first: front() needs at least one clan in the world.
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
    // No settleClans here, so the computer's clans must be in place once the page has been asked
    // for.
    withTeam([](World& world, Team&) {
        const std::vector<Clan*> clans = world.all<Clan>();
        // ASSERT_EQ returns from the lambda and not from the test; it may stand here because the
        // lambda returns void.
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
    // joinClan appends, so the newest member is last on the page.
    EXPECT_EQ(page["clanTeams"].items().back()["teamId"].asInt(), me.teamId);

    withTeam([&](World& world, Team& me) { leaveClan(world, world.get<Clan>(clanId), me.id); });
    const Json barred = state();
    EXPECT_EQ(barred["type"].asString(), "APPLY");
    EXPECT_TRUE(barred["restricted"].asBool());
    // The bar runs from the moment of leaving; the clock hasn't moved since, so now is still that
    // moment.
    EXPECT_EQ(barred["restrictionResetDate"].asInt64(), now + barred["restrictedHours"].asInt() * kHour);
    // Exactly the barred hours, not a second more: the bar is over at its end time.
    advance(barred["restrictedHours"].asInt() * kHour);
    EXPECT_FALSE(state()["restricted"].asBool());
}

TEST_F(ClanTest, AMasterWhoLeavesHandsTheClanOnAndTheLastMemberClosesIt) {
    withTeam([](World& world, Team& me) {
        // Settled before my clan is added, so that front() below is a computer's clan.
        settleClans(world);
        Clan& clan = world.add(Clan{.name = "우리끼리", .stadiumId = 1, .masterId = me.id});
        joinClan(world, clan, me);
        Team& other = teamOf(world, world.all<Clan>().front()->memberIds.back());
        leaveClan(world, *world.all<Clan>().front(), other.id);
        joinClan(world, clan, other);
        // Two members with me as master: my leaving must name the other one master rather than
        // close the clan.
        leaveClan(world, clan, me.id);
        EXPECT_EQ(clan.masterId, other.id);
        // The id is saved because the last leave removes the clan, after which the reference must
        // not be used.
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
        // High enough to lead its stadium, as the rank 1 below requires. My own 9 points are not
        // added to it: the clan's history must show 1000.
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
        // The member's season moves into its own history with its 9 points, and the running score
        // starts again at 0.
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

namespace server {
namespace {

class ClanApplyTest : public ServerTest {
protected:
    // The name must be that of a clan which exists once settleClans has run, as the found record
    // is used without a check.
    int clanIdOf(const std::string& name) {
        int id = 0;
        withTeam([&](World& world, Team&) {
            settleClans(world);
            id = world.findBy<Clan>({"name", name})->id;
        });
        return id;
    }
    // Goes through send, so a refusal comes back as its code; an accepted application gives
    // SUCCESS.
    std::string applyTo(const std::string& name) {
        return send(POST, "/clans/" + std::to_string(clanIdOf(name)) + "/apply").code;
    }
    int acceptMinutes() {
        int minutes = 0;
        withTeam([&](World& world, Team&) { minutes = clanTuning(world).acceptMinutes; });
        return minutes;
    }
};

TEST_F(ClanApplyTest, AnApplicationWaitsUntilTheComputersMasterTakesIt) {
    // One clan takes nobody and the other is full; both refuse, and the next application still
    // goes through.
    EXPECT_EQ(applyTo("한밤의홈런"), "NOT_RECRUIT_CLAN");
    EXPECT_EQ(applyTo("바다갈매기"), "EXCEED_MAX_CLAN_TEAM_CNT");
    const Json pending = post("/clans/" + std::to_string(clanIdOf("새벽야구단")) + "/apply");
    EXPECT_EQ(pending["type"].asString(), "APPLY");
    EXPECT_EQ(pending["applyClan"]["clanName"].asString(), "새벽야구단");
    EXPECT_FALSE(pending["applyDate"].asString().empty());

    EXPECT_EQ(post("/clans/@apply/cancel").find("applyClan"), nullptr);
    EXPECT_EQ(send(POST, "/clans/@apply/cancel").code, "NOT_APPLIED_CLAN");

    EXPECT_EQ(applyTo("새벽야구단"), "SUCCESS");
    advance(acceptMinutes() * kMinute - kSecond);
    EXPECT_EQ(get("/clan")["type"].asString(), "APPLY");
    advance(kSecond);
    const Json page = get("/clan");
    EXPECT_EQ(page["type"].asString(), "MAIN");
    EXPECT_EQ(page["clan"]["clanName"].asString(), "새벽야구단");
    EXPECT_EQ(applyTo("강철타선"), "ALREADY_CLAN_MEMBER");
}

TEST_F(ClanApplyTest, ABarredOrLowTeamIsRefusedWithTheTermsOfTheBar) {
    withTeam([](World&, Team& me) { me.grade = 0; });
    EXPECT_EQ(applyTo("새벽야구단"), "UNSUITABLE_GRADE");
    withTeam([](World& world, Team& me) {
        // Grade 1 lifts the first refusal, so what is left to refuse is the bar. It is written
        // directly, with an end five hours ahead, which must come back as resetDate.
        me.grade = 1;
        world.of<ClanMember>(me.id).barredUntil = world.now + 5 * kHour;
    });
    const Reply barred = send(POST, "/clans/" + std::to_string(clanIdOf("새벽야구단")) + "/apply");
    EXPECT_EQ(barred.code, "CLAN_APPLY_RESTRICTED");
    EXPECT_EQ(barred.params["resetDate"].asInt64(), now + 5 * kHour);
    EXPECT_GT(barred.params["hours"].asInt(), 0);
    EXPECT_EQ(send(POST, "/clans/@new", {{"clanName", "우리"}, {"stadiumId", 1}}).code, "CLAN_APPLY_RESTRICTED");
}

TEST_F(ClanApplyTest, FoundingChecksTheNameAndStadiumAndCostsItsPrice) {
    const Json info = get("/clans/@new");
    const int price = info["createAp"].asInt();
    EXPECT_EQ(info["stadiums"].items().size(), 4U);
    // Exactly the price: the three refusals must leave it whole, and the founding must bring it to
    // 0.
    withTeam([&](World&, Team& me) { me.ap = price; });
    EXPECT_EQ(send(POST, "/clans/@new", {{"clanName", "가"}, {"stadiumId", 1}}).code, "INVALID_CLAN_NAME_LENGTH");
    EXPECT_EQ(send(POST, "/clans/@new", {{"clanName", "새벽야구단"}, {"stadiumId", 1}}).code, "DUPLICATE_CLAN_NAME");
    EXPECT_EQ(send(POST, "/clans/@new", {{"clanName", "노을원정대"}, {"stadiumId", 99}}).code, "INVALID_PARAMETER");
    EXPECT_EQ(team().ap, price);

    // A pending application gives way to the team's own clan.
    EXPECT_EQ(applyTo("새벽야구단"), "SUCCESS");
    const Json founded = post("/clans/@new", {{"clanName", "노을원정대"}, {"stadiumId", 2}});
    EXPECT_EQ(founded["team"]["ap"].asInt(), 0);
    const Json& page = founded["info"];
    EXPECT_EQ(page["type"].asString(), "MAIN");
    EXPECT_TRUE(page["clanMaster"].asBool());
    EXPECT_EQ(page["clan"]["stadiumName"].asString(), "갯벌 파크");
    EXPECT_EQ(page["clan"]["teamCnt"].asInt(), 1);
    // Had the application survived the founding, it would be due now; the team must still be in
    // its own clan.
    advance(acceptMinutes() * kMinute);
    EXPECT_EQ(get("/clan")["clan"]["clanName"].asString(), "노을원정대");
    // The ap is 0 by now too, but the membership is reported ahead of it.
    EXPECT_EQ(send(POST, "/clans/@new", {{"clanName", "두번째"}, {"stadiumId", 1}}).code, "ALREADY_CLAN_MEMBER");
}

TEST_F(ClanApplyTest, SearchesAndRecommendationsListOnlyWhatTheyShould) {
    const Json found = post("/clans", {{"keyword", "야구"}});
    ASSERT_FALSE(found.items().empty());
    for (const Json& clan : found.items()) EXPECT_NE(clan["clanName"].asString().find("야구"), std::string::npos);
    // The one match is 한밤의홈런, which isn't recruiting: a search finds such a clan too, unlike the
    // recommendations below.
    EXPECT_EQ(post("/clans", {{"keyword", "한밤"}}).items().size(), 1U);
    for (const char* path :
         {"/clans/recommends", "/clans/recommends/1", "/clans/recommends/2", "/clans/recommends/3"}) {
        const Json clans = get(path);
        for (const Json& clan : clans.items()) {
            EXPECT_TRUE(clan["recruitable"].asBool()) << path;
            EXPECT_LT(clan["teamCnt"].asInt(), clan["maxTeamCnt"].asInt()) << path;
        }
    }
    // Points may tie but must not rise down the list. Starting at 1 lets an empty or single-entry
    // list pass.
    const Json top = get("/clans/recommends/1");
    for (std::size_t i = 1; i < top.items().size(); ++i)
        EXPECT_GE(top[i - 1]["point"].asInt(), top[i]["point"].asInt());
}

TEST_F(ClanApplyTest, TheLeaderboardShowsTheOwnClanOnlyAtItsStadium) {
    const int clanId = clanIdOf("은하수이글스");
    withTeam([&](World& world, Team& me) { joinClan(world, world.get<Clan>(clanId), me); });
    // Without a stadium in the path the board is that of my clan's own stadium.
    const Json own = get("/clans/leaderboards")["board"];
    EXPECT_EQ(own["stadiumName"].asString(), "은빛 구장");
    EXPECT_EQ(own["myClan"]["clanId"].asInt(), clanId);
    int rank = 0;
    // Ranks must run 1, 2, 3 without gap or repeat in the order listed.
    for (const Json& clan : own["clans"].items()) EXPECT_EQ(clan["rank"].asInt(), ++rank);
    const Json other = get("/clans/leaderboards/1")["board"];
    EXPECT_TRUE(other["myClan"].members().empty());
    EXPECT_EQ(send(GET, "/clans/leaderboards/99").code, "NOT_EXIST_STADIUM");

    const Json page = get("/clans/" + std::to_string(clanIdOf("강철타선")));
    EXPECT_FALSE(page["myClan"].asBool());
    EXPECT_EQ(page["applicantCnt"].asInt(), 0);
}

TEST_F(ClanApplyTest, ComputerRunTeamsApplyToAPersonsClanNowAndThen) {
    int limit = 0, minutes = 0;
    withTeam([&](World& world, Team& me) {
        limit = clanTuning(world).computerApplicants;
        minutes = clanTuning(world).applicantMinutes;
        me.ap = clanTuning(world).createAp;
    });
    EXPECT_EQ(post("/clans/@new", {{"clanName", "노을원정대"}, {"stadiumId", 1}})["info"]["applicantCnt"].asInt(), 0);
    advance(minutes * kMinute - kSecond);
    EXPECT_EQ(get("/clan")["applicantCnt"].asInt(), 0);
    advance(kSecond);
    EXPECT_EQ(get("/clan")["applicantCnt"].asInt(), 1);
    // Runs past the limit to see the count stop: with a limit of 3, say, one interval before the
    // loop and five in it bring 3 applicants, not 6.
    for (int i = 0; i < limit + 2; ++i) {
        advance(minutes * kMinute);
        get("/clan");
    }
    EXPECT_EQ(get("/clan")["applicantCnt"].asInt(), limit);
    withTeam([](World& world, Team& me) {
        for (ClanMember* applicant : world.all<ClanMember>({"applyClan", myClan(world, me).id})) {
            EXPECT_TRUE(teamOf(world, applicant->id).computer);
            EXPECT_EQ(applicant->clanId, 0);
        }
        // Recruiting is switched off and the waiting applicants are cleared; without the second
        // step the clan would stay at its limit and show nothing about the switch.
        myClan(world, me).recruitable = false;
        for (ClanMember* applicant : world.all<ClanMember>({"applyClan", myClan(world, me).id}))
            applicant->applyClanId = 0;
    });
    advance(kMinute * 10 * minutes);
    EXPECT_EQ(get("/clan")["applicantCnt"].asInt(), 0);
}

// A clan match wants two teams. Whoever founds a clan is told so, and within ten minutes has an applicant to take
// and a match to play; whoever applies to a computer's clan is in it within ten minutes.
TEST_F(ClanApplyTest, AClanHasTeamsForAMatchWithinTenMinutes) {
    withTeam([&](World& world, Team& me) { me.ap = clanTuning(world).createAp; });
    // The loop below steps by minutes and gives up after an hour, so a clan without applicants
    // fails the ten-minute check instead of hanging the test.
    const Time founded = now;
    post("/clans/@new", {{"clanName", "노을원정대"}, {"stadiumId", 1}});
    const Reply alone = send(POST, "/clan/game/play", {{"playForce", "true"}});
    EXPECT_EQ(alone.code, "NOT_ENOUGH_CLAN_TEAM");
    EXPECT_EQ(alone.params["minTeamCnt"].asInt(), 2);
    EXPECT_EQ(alone.params["teamCnt"].asInt(), 1);
    while (get("/clan")["applicantCnt"].asInt() == 0 && now < founded + kHour) advance(kMinute);
    EXPECT_LE(now - founded, 10 * kMinute);
    const int applicantId = get("/clan/applicants")[0]["teamId"].asInt();
    post("/clan/applicants/" + std::to_string(applicantId) + "/accept");
    EXPECT_EQ(post("/clan/game/play", {{"playForce", "true"}})["type"].asString(), "MATCHING");

    // A new account, as the first one now has a clan and couldn't apply.
    me = registerGuest("lg");
    const Time applied = now;
    EXPECT_EQ(applyTo("새벽야구단"), "SUCCESS");
    while (get("/clan")["type"].asString() == "APPLY" && now < applied + kHour) advance(kMinute);
    EXPECT_LE(now - applied, 10 * kMinute);
    EXPECT_EQ(post("/clan/game/play", {{"playForce", "true"}})["type"].asString(), "MATCHING");
}

TEST_F(ClanApplyTest, OnlyTheMasterWritesTheGreeting) {
    const int clanId = clanIdOf("새벽야구단");
    withTeam([&](World& world, Team& me) { joinClan(world, world.get<Clan>(clanId), me); });
    EXPECT_EQ(send(POST, "/clan/greeting", {{"greeting", "안녕하세요"}}).code, "NOT_CLAN_MASTER");
    withTeam([&](World& world, Team& me) { world.get<Clan>(clanId).masterId = me.id; });
    // Spaces around the text are cut off before it is stored, as the page read afterwards shows.
    EXPECT_EQ(post("/clan/greeting", {{"greeting", "  안녕하세요 "}})["greeting"].asString(), "안녕하세요");
    EXPECT_EQ(get("/clan")["greeting"].asString(), "안녕하세요");
}

}  // namespace
}  // namespace server
