/*
 * Checks what a clan's members earn together in a season: activity points and their reward, the
 * mission that the master picks, and the champion's badge. Tests publish deeds or write scores
 * straight into the world, then read the result from the pages and collect the rewards by request.
 * The rewards follow one pattern: refused before the condition is met, paid once, then refused
 * again with the same code. Expected amounts come from the tuning, so they hold when it changes.
 */
#include "server/base/Listen.h"
#include "server/clan/ClanGoals.h"
#include "server/rules/Events.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ClanGoalsTest : public ServerTest {
protected:
    // A clan of mine with computer-run members taken from the computer's clans, every member's season as given.
    int foundClan(int others, ClanScore score = {}) {
        int id = 0;
        withTeam([&](World& world, Team& me) {
            settleClans(world);
            Clan& clan = world.add(Clan{.name = "우리끼리", .stadiumId = 1, .masterId = me.id, .createdAt = world.now});
            joinClan(world, clan, me);
            for (Clan* other : world.all<Clan>()) {
                // The new clan is already in the world here, so the computer flag keeps the loop
                // from drawing on the clan it fills. teamCnt counts my team too: with others = 2
                // the loop goes on at 2 teams and stops at 3. One member stays behind, because a
                // clan is removed when its last team leaves.
                while (clan.teamCnt() <= others && other->computer && other->teamCnt() > 1) {
                    const int teamId = other->memberIds.back();
                    leaveClan(world, *other, teamId);
                    joinClan(world, clan, teamOf(world, teamId));
                }
            }
            // Computer-run teams may bring a score along, so it is overwritten for each member,
            // mine included.
            for (const int teamId : clan.memberIds) world.of<ClanMember>(teamId).score = score;
            id = clan.id;
        });
        return id;
    }

    ClanGoalsTuning tuning() {
        ClanGoalsTuning copy;
        withTeam([&](World& world, Team&) { copy = clanGoalsTuning(world); });
        return copy;
    }

    // Replaces the whole ClanScore, so fields left out of the initializer fall back to their
    // defaults instead of keeping earlier values.
    void setScore(ClanScore score) {
        withTeam([&](World& world, Team& me) {
            for (const int teamId : myClan(world, me).memberIds) world.of<ClanMember>(teamId).score = score;
        });
    }
};

TEST_F(ClanGoalsTest, AMembersGamesAreItsContributionAndTheRewardIsOnceASeason) {
    foundClan(1);
    const ClanActivityTuning activity = tuning().activity;
    withTeam([](World& world, Team& me) {
        publish(world, Deed{me, "GAME"});
        publish(world, Deed{me, "WIN"});
        // Home runs are no part of the activity: the expected total is gamePoint + winPoint, with
        // nothing for these three.
        publish(world, Deed{me, "HOMERUN", 3});
    });
    Json page = get("/clan/activity");
    EXPECT_EQ(page["activityPoint"].asInt(), activity.gamePoint + activity.winPoint);
    // My team is listed first and is the one that played, so its share equals the clan's total.
    EXPECT_EQ(page["clanTeams"].items()[0]["activityPoint"].asInt(), activity.gamePoint + activity.winPoint);
    EXPECT_FALSE(page["rewardEnabled"].asBool());
    EXPECT_FALSE(get("/clan")["rewardEnabled"].asBool());
    EXPECT_EQ(send(POST, "/clan/activity/reward").code, "CANNOT_RECEIVE_CLAN_REWARD");

    // Exactly rewardPoint is set, so reaching the threshold is enough; it needn't be passed.
    withTeam([&](World& world, Team& me) { myClan(world, me).activityPoint = activity.rewardPoint; });
    EXPECT_TRUE(get("/clan")["rewardEnabled"].asBool());
    const int ap = team().ap;
    const Json reward = post("/clan/activity/reward");
    EXPECT_EQ(reward["reward"]["ap"].asInt(), activity.reward.ap);
    EXPECT_EQ(team().ap, ap + activity.reward.ap);
    EXPECT_FALSE(reward["activity"]["rewardEnabled"].asBool());
    EXPECT_EQ(send(POST, "/clan/activity/reward").code, "CANNOT_RECEIVE_CLAN_REWARD");
}

TEST_F(ClanGoalsTest, TheMasterChoosesOneMissionASeasonUpToWhatTheClansSizeOpens) {
    const int clanId = foundClan(2);
    Json goal = get("/clan/mission");
    ASSERT_EQ(goal["type"].asString(), "GOAL");
    // A clan that has had no mission still gets a previous one, with GAME as its code.
    EXPECT_EQ(goal["prevClanMission"]["missionCode"].asString(), "GAME");
    // Three teams open level 2 of each kind.
    EXPECT_EQ(goal["gameMaxLv"].asInt(), 2);
    EXPECT_EQ(goal["pointMaxLv"].asInt(), 2);
    EXPECT_EQ(goal["missionDataList"].items().size(), tuning().missions.size());

    EXPECT_EQ(send(POST, "/clan/mission/goal", {{"missionCode", "POINT"}, {"lv", 3}}).code, "INVALID_PARAMETER");
    // Level 1 is open, so this refusal is about the mission code.
    EXPECT_EQ(send(POST, "/clan/mission/goal", {{"missionCode", "RUN"}, {"lv", 1}}).code, "INVALID_PARAMETER");
    const Json progress = post("/clan/mission/goal", {{"missionCode", "POINT"}, {"lv", 2}});
    EXPECT_EQ(progress["type"].asString(), "PROGRESS");
    EXPECT_EQ(progress["missionData"]["lv"].asInt(), 2);
    EXPECT_EQ(send(POST, "/clan/mission/goal", {{"missionCode", "GAME"}, {"lv", 1}}).code,
              "CANNOT_SET_CLAN_MISSION_GOAL");

    // A member sees the running mission, and before it the page without one.
    withTeam([&](World& world, Team&) { world.get<Clan>(clanId).masterId = world.get<Clan>(clanId).memberIds[1]; });
    EXPECT_EQ(get("/clan/mission")["type"].asString(), "PROGRESS");
    // The mission is stored under the clan's id. With it gone a master would see GOAL, but a plain
    // member gets NONE and may not choose.
    withTeam([&](World& world, Team&) { world.remove(world.get<ClanMission>(clanId)); });
    EXPECT_EQ(get("/clan/mission")["type"].asString(), "NONE");
    EXPECT_EQ(send(POST, "/clan/mission/goal", {{"missionCode", "GAME"}, {"lv", 1}}).code, "NOT_CLAN_MASTER");
}

TEST_F(ClanGoalsTest, AMissionIsDoneWhenTheClanAndEveryMemberReachTheirGoals) {
    foundClan(1);
    post("/clan/mission/goal", {{"missionCode", "GAME"}, {"lv", 1}});
    // tuning() returns a temporary; the dereference copies the mission before that temporary is
    // destroyed at the end of the statement.
    const ClanMissionTuning mission = *tuning().mission("GAME", 1);
    // Each member has its own goal and the two are still short of the clan's.
    setScore({.winCnt = mission.teamGoalCnt});
    Json progress = get("/clan/mission");
    EXPECT_FALSE(progress["complete"].asBool());
    EXPECT_FALSE(progress["rewardEnabled"].asBool());
    EXPECT_EQ(send(POST, "/clan/mission/reward").code, "CANNOT_RECEIVE_CLAN_REWARD");

    // The division drops a remainder, and the loss makes up for it, as a lost game counts too: a
    // clan goal of 15, say, gives 7 + 1 = 8 games each and 16 for the two.
    setScore({.winCnt = mission.clanGoalCnt / 2, .loseCnt = 1});
    progress = get("/clan/mission");
    EXPECT_TRUE(progress["complete"].asBool());
    EXPECT_TRUE(progress["rewardEnabled"].asBool());
    EXPECT_TRUE(get("/clan")["missionComplete"].asBool());
    // Its player comes from the years that the member chooses.
    EXPECT_EQ(send(POST, "/clan/mission/reward").code, "INVALID_PLAYER_YEAR_OPTION");
    // Read after the refusal, so the difference below is the one payment.
    const int ap = team().ap;
    const Json reward = post("/clan/mission/reward", {{"year00", "1"}, {"year05", "1"}, {"year10", "1"}})["reward"];
    EXPECT_EQ(reward["ap"].asInt(), mission.reward.ap);
    EXPECT_EQ(reward["playerGets"].items().size(), 1U);
    EXPECT_EQ(team().ap, ap + mission.reward.ap);
    EXPECT_FALSE(get("/clan/mission")["rewardEnabled"].asBool());
    EXPECT_EQ(send(POST, "/clan/mission/reward").code, "CANNOT_RECEIVE_CLAN_REWARD");

    // The next season asks for a new choice, offering the last one.
    int days = 0;
    withTeam([&](World& world, Team&) { days = clanTuning(world).seasonDays; });
    // Moving on by a whole season's days passes the end of the running one, wherever in it the
    // test began.
    advance(days * kDay);
    const Json next = get("/clan/mission");
    EXPECT_EQ(next["type"].asString(), "GOAL");
    EXPECT_EQ(next["prevClanMission"]["missionCode"].asString(), "GAME");
    EXPECT_EQ(next["prevClanMission"]["lv"].asInt(), 1);
}

TEST_F(ClanGoalsTest, TheChampionsBadgeIsCollectedOnceAndOnlyAMemberLeaves) {
    const int clanId = foundClan(1);
    EXPECT_FALSE(get("/clan/history")["badgeReceivable"].asBool());
    EXPECT_EQ(send(POST, "/clan/badge").code, "CANNOT_RECEIVE_CLAN_BADGE");
    // The flag and the history entry are written by hand, which spares playing a season out.
    withTeam([&](World& world, Team& me) {
        world.of<ClanMember>(me.id).badgeReceivable = true;
        world.get<Clan>(clanId).history.push_back({.year = 2026, .no = 1, .rank = 1, .stadiumName = "한강 돔"});
    });
    const Json history = get("/clan/history");
    EXPECT_TRUE(history["badgeReceivable"].asBool());
    EXPECT_EQ(history["list"].items()[0]["stadiumName"].asString(), "한강 돔");
    const Json badge = post("/clan/badge");
    EXPECT_FALSE(badge["history"]["badgeReceivable"].asBool());
    EXPECT_EQ(badge["reward"]["badgeCodes"].items()[0].asString(), "CLANCHAMP");
    EXPECT_EQ(send(POST, "/clan/badge").code, "CANNOT_RECEIVE_CLAN_BADGE");

    EXPECT_TRUE(get("/clan/teamHistory")["master"].asBool());
    EXPECT_EQ(send(POST, "/clan/leave").code, "CANNOT_LEAVE_CLAN_MASTER");
    // The leave route refuses a master, so the mastership goes to the other member first.
    withTeam([&](World& world, Team&) { world.get<Clan>(clanId).masterId = world.get<Clan>(clanId).memberIds[1]; });
    const Json left = post("/clan/leave");
    EXPECT_EQ(left["info"]["type"].asString(), "APPLY");
    EXPECT_TRUE(left["info"]["restricted"].asBool());
    EXPECT_EQ(send(GET, "/clan/history").code, "NOT_CLAN_MEMBER");
}

}  // namespace
}  // namespace server
