/*
 * Drives a ladder season through requests, from joining a group to the prize and the next season.
 * The clock moves a game on: a play request starts the matching, and later polls of the result
 * show how far the time given to advance has carried it. Tests that play a game join a group
 * first, then let playGame run the whole sequence. Where requests can't arrange or show a state,
 * withTeam reaches into the world and works on the entrants themselves.
 */
#include <map>

#include <fmt/format.h>

#include "server/ladder/Ladder.h"
#include "server/ladder/LadderTuning.h"
#include "server/rules/Wallet.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

const std::string kLadder = "/ladders/@current";

// The pointer leads into the given groups, so it is usable only as long as they live. An unknown
// code gives nullptr.
const Json* findGroup(const Json& groups, const std::string& code) {
    for (const Json& group : groups.items()) {
        if (group["ladderGroupCode"].asString() == code) return &group;
    }
    return nullptr;
}

class LadderTest : public ServerTest {
protected:
    Json join(const std::string& code = "A1") { return post(kLadder + "/" + code + "/join"); }

    // Plays one game through to its replay, choosing the tactic of that number.
    Json playGame(int tactic = 1) {
        // The order of the steps is fixed: the poll before the clock moves must still say
        // MATCHING, and a tactic can be sent only once an opponent has been found.
        const Json wait = post(kLadder + "/play", {{"playForce", true}});
        EXPECT_EQ(wait["checkDelay"].asInt(), 1);
        EXPECT_EQ(get(kLadder + "/result")["state"].asString(), "MATCHING");
        advance(5 * kSecond);
        const Json match = get(kLadder + "/result");
        EXPECT_EQ(match["state"].asString(), "TACTIC");
        EXPECT_EQ(match["keyPlayers"].items().size(), 3U);
        EXPECT_EQ(post(kLadder + "/tactics/" + std::to_string(tactic))["state"].asString(), "PLAYING");
        EXPECT_EQ(get(kLadder + "/result")["state"].asString(), "PLAYING");
        advance(5 * kSecond);
        // The last poll is returned unchecked, so the caller tests for FINISHED. It must keep the
        // reply, as the result is handed out once and the next poll says NONE.
        return get(kLadder + "/result");
    }
};

// A win is worth more against a stronger side and less against a weaker one, a loss costs the same way round, neither
// falls under the least; a draw favours the weaker side; and nobody's points go under nothing.
TEST_F(LadderTest, AGamesPointsFollowTheResultAndTheDifferenceInPoints) {
    struct Case {
        int attackerPoints, defenderPoints, attackerRuns, defenderRuns;
        int attackerGain, defenderGain;
    };
    // An even win brings 30 and costs the loser 20. A lead of 300 points shifts both by 15:
    // beating the stronger side gives 30 + 15 = 45 and -20 - 15 = -35, beating the weaker one 30 -
    // 15 = 15 and -20 + 15 = -5. At 2000 apart the least of 5 holds. The margin in runs plays no
    // part: 0:1 pays the same as 1:3.
    const Case cases[] = {
        {1000, 1000, 4, 2, 30, -20}, {1000, 1000, 1, 3, -20, 30}, {1000, 1300, 5, 0, 45, -35},
        {1300, 1000, 2, 1, 15, -5},  {1000, 3000, 0, 7, -5, 5},   {1300, 1000, 3, 3, -5, 5},
        {1000, 1300, 2, 2, 5, -5},   {10, 10, 0, 1, -20, 30},
    };
    withTeam([&](World& world, Team&) {
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("{} against {}, {}:{}", each.attackerPoints, each.defenderPoints,
                                     each.attackerRuns, each.defenderRuns));
            LadderEntrant attacker{.id = 1, .computer = true, .point = each.attackerPoints};
            LadderEntrant defender{.id = 2, .computer = true, .point = each.defenderPoints};
            // The returned gain is the attacker's, before the floor at zero is applied: in the
            // last case 10 - 20 leaves 0 points, but the call still returns -20.
            EXPECT_EQ(scoreLadderGame(world, attacker, defender, each.attackerRuns, each.defenderRuns),
                      each.attackerGain);
            EXPECT_EQ(attacker.point, std::max(each.attackerPoints + each.attackerGain, 0));
            // No floor is needed here, as no case takes the defender near zero; the lowest outcome
            // is 1000 - 20 = 980.
            EXPECT_EQ(defender.point, each.defenderPoints + each.defenderGain);
            // 1 for an attacker's win, 0 for a draw, -1 for a loss. Both entrants start without
            // games, so exactly one of the three counters must be 1, and the defender's are the
            // attacker's mirrored.
            const int sign = (each.attackerRuns > each.defenderRuns) - (each.attackerRuns < each.defenderRuns);
            EXPECT_EQ(std::tuple(attacker.winCnt, attacker.drawCnt, attacker.loseCnt),
                      std::tuple(sign > 0, sign == 0, sign < 0));
            EXPECT_EQ(std::tuple(defender.winCnt, defender.drawCnt, defender.loseCnt),
                      std::tuple(sign<0, sign == 0, sign> 0));
            // The game's entry keeps the full gain even where the points were held at zero.
            EXPECT_EQ(attacker.atkGames.at(0).point, each.attackerGain);
            EXPECT_EQ(defender.defGames.at(0).point, each.defenderGain);
        }
    });
}

TEST_F(LadderTest, ANewTeamChoosesAmongTheGroupsOfItsGrade) {
    const Json season = get(kLadder);
    EXPECT_EQ(season["mode"].asString(), "JOIN");
    EXPECT_EQ(season["version"].asInt(), 2);
    const Json& groups = season["groups"];
    EXPECT_TRUE((*findGroup(groups, "N1"))["joinable"].asBool());
    EXPECT_EQ((*findGroup(groups, "N1"))["joinableCnt"].asInt(), 3);
    EXPECT_TRUE((*findGroup(groups, "A1"))["joinable"].asBool());
    EXPECT_FALSE((*findGroup(groups, "P1"))["joinable"].asBool());
    // The refusal has to agree with the joinable flag shown in the list.
    EXPECT_EQ(send(POST, kLadder + "/P1/join").code, "CANNOT_LADDER_JOIN");

    const Json joined = join();
    EXPECT_EQ(joined["mode"].asString(), "READY");
    EXPECT_EQ(joined["team"]["point"].asInt(), 1000);
    EXPECT_EQ(joined["rankTeams"].items().size(), 10U);
    EXPECT_EQ(joined["logs"].items().size(), 7U);
    EXPECT_EQ(joined["logs"][0]["second"].asInt(), 1000);
    EXPECT_EQ(joined["logs"][6]["second"].asInt(), -1);
    // N1 was joinable a moment ago, so it is the earlier join that closes it.
    EXPECT_EQ(send(POST, kLadder + "/N1/join").code, "CANNOT_LADDER_JOIN");
}

TEST_F(LadderTest, AGameIsMatchedChosenPlayedAndCounted) {
    join();
    const int tickets = team().tickets.value;
    const Json finished = playGame(2);
    EXPECT_EQ(finished["state"].asString(), "FINISHED");
    const Json& result = finished["gameResult"];
    EXPECT_EQ(result["gameType"].asString(), "LADDER");
    EXPECT_EQ(team().tickets.value, tickets - 1);

    const Json season = get(kLadder);
    const Json& own = season["team"];
    // The winner isn't fixed, so the test checks that the sums agree whatever the result: one game
    // counted, and its points added to the starting 1000.
    EXPECT_EQ(own["winCnt"].asInt() + own["drawCnt"].asInt() + own["loseCnt"].asInt(), 1);
    ASSERT_EQ(season["atkGames"].items().size(), 1U);
    const Json& game = season["atkGames"][0];
    EXPECT_EQ(own["point"].asInt(), 1000 + game["point"].asInt());
    EXPECT_NE(game["point"].asInt(), 0);
    EXPECT_EQ(get(kLadder + "/result")["state"].asString(), "NONE");
}

// The profile's ladder records are the players' lines of the season's games.
TEST_F(LadderTest, ThePlayersLadderRecordsAddUpTheSeasonsGames) {
    // A roster without ladderRecords gives an empty map, so a missing list and an empty one count
    // alike.
    const auto atBats = [](const Json& roster) {
        std::map<int, int> counts;
        if (const Json* records = roster.find("ladderRecords")) {
            for (const Json& record : records->items()) counts[record["playerId"].asInt()] = record["batAb"].asInt();
        }
        return counts;
    };
    const auto gameAtBats = [](const Json& result) {
        int total = 0;
        for (const Json& line : result["homeGameRecords"].items()) total += line["batAb"].asInt();
        return total;
    };
    join();
    EXPECT_TRUE(atBats(get("/roster")).empty());
    const Json first = playGame();
    const std::map<int, int> once = atBats(get("/roster"));
    int total = 0;
    for (const auto& [id, count] : once) total += count;
    EXPECT_GT(total, 0);
    EXPECT_EQ(total, gameAtBats(first["gameResult"]));
    const Json second = playGame();
    int twice = 0;
    for (const auto& [id, count] : atBats(get("/roster"))) twice += count;
    // The records accumulate, so the second total is the first plus the second game's at bats.
    EXPECT_EQ(twice, total + gameAtBats(second["gameResult"]));
    // Ladder games must not leak into the league's records.
    EXPECT_EQ(get("/roster").find("leagueRecords"), nullptr);

    // A new season begins with none.
    advance(8 * kDay);
    get(kLadder);
    EXPECT_TRUE(atBats(get("/roster")).empty());
}

TEST_F(LadderTest, AChoiceLeftOpenIsMadeForThePlayer) {
    join();
    post(kLadder + "/play", {{"playForce", true}});
    advance(5 * kSecond);
    EXPECT_EQ(get(kLadder + "/result")["state"].asString(), "TACTIC");
    // Playing again finds the choice still waiting, and charges nothing.
    const int tickets = team().tickets.value;
    post(kLadder + "/play", {{"playForce", true}});
    EXPECT_EQ(team().tickets.value, tickets);
    // A refused tactic leaves the choice open; the passing minute then closes it.
    EXPECT_EQ(send(POST, kLadder + "/tactics/4").code, "INVALID_TACTIC");
    advance(kMinute);
    EXPECT_EQ(get(kLadder + "/result")["state"].asString(), "PLAYING");
    advance(5 * kSecond);
    EXPECT_EQ(get(kLadder + "/result")["state"].asString(), "FINISHED");
}

TEST_F(LadderTest, BoardsCoverTheGroupInPagesAndTheDaysGains) {
    join();
    const Json first = get(kLadder + "/leaderboard", {{"page", 1}});
    EXPECT_EQ(first["teams"].items().size(), 50U);
    EXPECT_EQ(first["group"]["ladderGroupCode"].asString(), "A1");
    EXPECT_EQ(first["team"]["teamId"].asInt(), team().id);
    const Json second = get(kLadder + "/leaderboards/A1", {{"page", 2}});
    // The group has 57 teams, so the second page holds the last seven and begins at rank 51.
    EXPECT_EQ(second["teams"].items().size(), 7U);
    EXPECT_EQ(second["teams"][0]["rank"].asInt(), 51);
    // Boards can be read for groups the team may not join.
    EXPECT_EQ(get(kLadder + "/leaderboards/P1", {{"page", 1}})["teams"].items().size(), 14U);

    // No game is requested here, so the gains must come from the two hours passing.
    advance(2 * kHour);
    const Json jumps = get(kLadder + "/jumpups");
    ASSERT_FALSE(jumps["teams"].items().empty());
    EXPECT_GT(jumps["teams"][0]["delta"].asInt(), 0);
    EXPECT_TRUE(get("/ladders/@prev/winners")["winners"].items().empty());
}

TEST_F(LadderTest, TheSeasonEndsInAPrizeAndANewSeason) {
    join();
    playGame();
    advance(8 * kDay);
    // The ended season, still number 1, stays in view until its prize is collected; only then does
    // season 2 open for joining.
    const Json season = get(kLadder);
    EXPECT_EQ(season["mode"].asString(), "REWARD");
    EXPECT_EQ(season["no"].asInt(), 1);
    EXPECT_GT(season["team"]["rank"].asInt(), 0);
    EXPECT_EQ(season["rankTeams"].items().size(), 10U);
    EXPECT_TRUE(get("/main")["ladderInfo"]["existNoti"].asBool());

    const int ap = team().ap;
    const Json prize = post("/ladders/@prev/reward");
    EXPECT_GT(prize["reward"]["ap"].asInt(), 0);
    EXPECT_EQ(team().ap, ap + prize["reward"]["ap"].asInt());
    EXPECT_EQ(send(POST, "/ladders/@prev/reward").code, "NOT_EXIST_LADDER_REWARD");

    const Json next = get(kLadder);
    EXPECT_EQ(next["mode"].asString(), "JOIN");
    EXPECT_EQ(next["no"].asInt(), 2);
    EXPECT_EQ(get("/ladders/@prev/winners/A1")["winners"][0]["seasonNo"].asInt(), 1);
}

// A person's team that is played against in defence has the game in its ladder record, but it earns no deeds.
TEST_F(LadderTest, ADefenceIsRecordedButCountsForNoAchievement) {
    // Requests act for whoever is in me, so the test changes sides by swapping it.
    const User attacker = me;
    me = registerGuest();
    const User defender = me;
    join();
    // Taken after joining, so that only the defence could make a difference.
    const Json achievements = get("/achievements");
    me = attacker;
    join();
    // Every other team of the group is shielded, so the defender is the only one to be found.
    withTeam([&](World& world, Team& mine) {
        for (LadderEntrant* other : standingsOf(world, "A1")) {
            // A day's shield outlasts the ten seconds that playGame takes.
            if (other->id != defender.teamId && other->id != mine.id) other->shieldUntil = world.now + kDay;
        }
    });
    EXPECT_EQ(playGame()["state"].asString(), "FINISHED");

    me = defender;
    const Json season = get(kLadder);
    ASSERT_EQ(season["defGames"].items().size(), 1U);
    EXPECT_EQ(season["defGames"][0]["otherTeamId"].asInt(), attacker.teamId);
    EXPECT_EQ(get("/achievements"), achievements);
}

TEST_F(LadderTest, RepeatedDefeatsInDefenceRaiseTheShield) {
    join();
    withTeam([](World& world, Team& me) {
        LadderEntrant& mine = world.of<LadderEntrant>(me.id);
        for (LadderEntrant* other : standingsOf(world, "A1")) {
            // Scoring stops as soon as the shield is up, so the number of defence games, three, is
            // the number of defeats it takes.
            if (other != &mine && mine.shieldUntil == 0) scoreLadderGame(world, *other, mine, 5, 1);
        }
    });
    const Json season = get(kLadder);
    EXPECT_TRUE(season["protected"].asBool());
    EXPECT_EQ(season["defGames"].items().size(), 3U);
    // The score is told from the defender's side: 1, not the attacker's 5.
    EXPECT_EQ(season["defGames"][0]["myScore"].asInt(), 1);
}

}  // namespace
}  // namespace server
