/*
 * Plays ladder and league games until they bring messages, then answers the messages and checks
 * what the answers do to the team, its style and its next game. Ladder games go through the routes
 * with the clock moved on, while league games are played straight in the world. The tests pick
 * messages by the type in their data and reply by message number and an answer number that counts
 * from 1. A message that has been settled refuses a further reply.
 */
#include "server/league/Season.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamColor.h"
#include "server/rules/TeamMaker.h"
#include "server/team/Achievements.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

const std::string kLadder = "/ladders/@current";

class FeedTest : public ServerTest {
protected:
    // A ladder game, watched to its end: each brings a message.
    void playLadderGame() {
        post(kLadder + "/play", {{"playForce", true}});
        advance(5 * kSecond);
        get(kLadder + "/result");
        // The game halts for a choice of tactics and runs on after it, so the clock has to move
        // before each of the two looks at the result.
        post(kLadder + "/tactics/1");
        advance(5 * kSecond);
        get(kLadder + "/result");
        // Time enough for the tickets to come back.
        advance(kHour);
    }

    // League games, played and seen, in a season begun for them.
    void playLeagueGames(int count) {
        // The games are played in the world itself, with no request and no step of the clock. A
        // season is created just when there is none, so a second call would carry on with the same
        // one.
        withTeam([&](World& world, Team& team) {
            Season& season = world.of<Season>(team.id);
            if (season.stage == SeasonStage::None) {
                createSeason(world, team, season);
                proceed(world, team, season);
            }
            for (int played = 0; played < count; ++played) playNextGame(world, team, season);
            // No request shows these games to the player, so the marks they leave on the season
            // are cleared by hand.
            season.unseen.reset();
            season.readyAt = 0;
            season.feedsDue = false;
        });
    }

    // Message 4 with answer 1 gives /feeds/4/reply/1.
    std::string replyPath(const Json& feed, int answerNo) {
        return "/feeds/" + std::to_string(feed["feedNo"].asInt()) + "/reply/" + std::to_string(answerNo);
    }

    // Gives a copy of the first match, so the result outlives a list passed in as a temporary.
    // Messages without data are passed over, and no match gives a null that callers can test with
    // isNull().
    Json feedOfKind(const Json& feeds, const std::string& type) {
        for (const Json& feed : feeds.items()) {
            if (const Json* data = feed.find("data"); data && (*data)["type"].asString() == type) return feed;
        }
        return nullptr;
    }
};

TEST_F(FeedTest, GamesBringMessagesWhoseAnswersTakeEffect) {
    EXPECT_TRUE(get("/feeds").items().empty());
    post(kLadder + "/A1/join");
    // Four games bring four messages, and the checks below find one each of SELECT, BUTTON, FA and
    // LINK among them.
    for (int game = 0; game < 4; ++game) playLadderGame();
    const Json feeds = get("/feeds");
    ASSERT_EQ(feeds.items().size(), 4U);
    // The newest message comes first, so after four games the list starts with number 4.
    EXPECT_EQ(feeds[0]["feedNo"].asInt(), 4);
    // All four messages are still in the list, yet the count is 0 because the list has been
    // fetched by now.
    EXPECT_EQ(get(kLadder)["feedCnt"].asInt(), 0);

    const int ap = team().ap;
    const Json question = feedOfKind(feeds, "SELECT");
    const std::string no = std::to_string(question["feedNo"].asInt());
    const Json answered = post("/feeds/" + no + "/reply/1");
    EXPECT_EQ(team().ap, ap + 100);
    EXPECT_TRUE(feedOfKind(answered["feeds"], "SELECT").isNull());
    // A different answer is refused as well, and the refusal carries the whole list, in which the
    // answered message still counts.
    const Reply again = send(POST, "/feeds/" + no + "/reply/2");
    EXPECT_EQ(again.code, "ALREADY_REPLY");
    EXPECT_EQ(again.params["feeds"].items().size(), 4U);

    const Json prize = feedOfKind(feeds, "BUTTON");
    const Json collected = post("/feeds/" + std::to_string(prize["feedNo"].asInt()) + "/reply/1");
    EXPECT_EQ(collected["result"]["type"].asString(), "REWARD");
    EXPECT_EQ(team().ap, ap + 100 + collected["result"]["reward"]["ap"].asInt());

    const Json agents = feedOfKind(feeds, "FA");
    ASSERT_EQ(agents["data"]["players"].items().size(), 3U);
    // Each a step better than the one before, 58 to 64, 62 to 68 and 66 to 72, at 150 AP a point of overall.
    for (int i = 0; i < 3; ++i) {
        // A price of 9300 AP stands for an overall of 62, the lowest allowed for the second
        // player.
        const int overall = agents["data"]["players"][i]["ap"].asInt() / 150;
        EXPECT_GE(overall, 58 + 4 * i) << i;
        EXPECT_LE(overall, 64 + 4 * i) << i;
    }
    // Index 1 is the player that answer 2 signs. The AP is read again here because the earlier
    // answers have changed it.
    const int price = agents["data"]["players"][1]["ap"].asInt();
    const std::string agentsNo = std::to_string(agents["feedNo"].asInt());
    const int before = team().ap;
    const Json signed_ = post("/feeds/" + agentsNo + "/reply/2");
    EXPECT_EQ(team().ap, before - price);
    EXPECT_FALSE(signed_["result"].isNull());
    const Json offer = feedOfKind(signed_["feeds"], "FA");
    // The offer stays in the list after the signing, with the player marked, which is why the same
    // answer is then refused.
    EXPECT_TRUE(offer["data"]["players"][1]["scouted"].asBool());
    EXPECT_EQ(send(POST, "/feeds/" + agentsNo + "/reply/2").code, "ALREADY_REPLY");

    EXPECT_EQ(feedOfKind(feeds, "LINK")["data"]["linkLoc"].asString(), "SHOP_TEAM");
}

TEST_F(FeedTest, LeagueNewsAnswersTakeEffectInTheTeamAndItsNextGame) {
    playLeagueGames(8);
    const Json feeds = get("/feeds");
    const Json compare = feedOfKind(feeds, "COMPARE");
    EXPECT_EQ(compare["data"]["home"]["teamName"].asString(), team().name);
    EXPECT_GE(compare["data"]["away"]["batAvgRank"].asInt(), 1);
    // The achievements nearest their goals first, and those as near in the order of their series.
    const Json missions = feedOfKind(feeds, "MISSION")["data"]["missions"];
    // The order can be checked only between neighbours, so at least two missions are needed.
    ASSERT_GE(missions.items().size(), 2U);
    withTeam([&](World& world, Team& team) {
        std::vector<std::string> series;
        for (const AchievementStep& step : achievementSteps(world, team)) series.push_back(step.descr);
        // A mission at 30 of 40 has a share of 0.75 and must come before one at 5 of 10. The
        // doubles keep the division from rounding down to 0.
        const auto share = [](const Json& mission) {
            return mission["currCnt"].asDouble() / mission["goalCnt"].asDouble();
        };
        const auto place = [&](const Json& mission) {
            return std::ranges::find(series, mission["title"].asString()) - series.begin();
        };
        for (std::size_t i = 1; i < missions.items().size(); ++i) {
            const Json &before = missions[i - 1], &after = missions[i];
            EXPECT_GE(share(before), share(after)) << i;
            // Equal ratios such as 1 of 2 and 2 of 4 divide to the very same double, so the exact
            // comparison finds the ties.
            if (share(before) == share(after)) {
                EXPECT_LT(place(before), place(after)) << i;
            }
        }
    });
    // A comparison is there to be read and takes no answer.
    EXPECT_EQ(send(POST, replyPath(compare, 1)).code, "INVALID_PARAMETER");

    // The style: one digit for each order, each from 1 to 5.
    withTeam([](World& world, Team& team) { world.of<TeamColor>(team.id); });
    const Json yearAgents = feedOfKind(feeds, "YEAR_FA");
    EXPECT_EQ(send(POST, replyPath(yearAgents, 1)).code, "INVALID_PARAMETER");  // No cards of those years.
    // Answer 3 turns the choice of years into an offer of players, hence the search for FA in the
    // reply.
    const Json offer = feedOfKind(post(replyPath(yearAgents, 3))["feeds"], "FA");
    for (const Json& agent : offer["data"]["players"].items()) {
        EXPECT_GE(agent["player"]["year"].asInt(), 2000);
        EXPECT_LE(agent["player"]["year"].asInt(), 2004);
    }

    const Json keyPlayer = feedOfKind(feeds, "KEY_PLAYER");
    // Index 1 belongs to answer 2, sent on the next line. The reference points into keyPlayer,
    // which has to stay alive as long as it is used.
    const Json& offered = keyPlayer["data"]["keyPlayers"][1];
    post(replyPath(keyPlayer, 2));
    EXPECT_EQ(send(POST, "/leagues/@current/play", {{"playForce", true}}).code, "SUCCESS");
    advance(5 * kMinute);
    const Json game = get("/leagues/@current")["gameResult"];
    // The team may be at home or away, and the tactic must appear on its side alone.
    const bool home = game["homeTeam"]["teamId"].asInt() == team().id;
    const std::string title = offered["second"]["title"].asString();
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(game[home ? "homeTactic" : "awayTactic"]["title"].asString(), title);
    EXPECT_EQ(game.find(home ? "awayTactic" : "homeTactic"), nullptr);
}

TEST_F(FeedTest, AStyleIsFiveOrdersAndARookieComesFromTheChosenYears) {
    withTeam([](World& world, Team& team) {
        Roster copy = rosterOf(world, makeComputerTeam(world, 20));
        // The copied roster still carries the computer team's id, so it gets this team's id before
        // it replaces the old one.
        copy.id = team.id;
        rosterOf(world, team) = copy;
    });
    playLeagueGames(10);
    const Json feeds = get("/feeds");
    const Json colour = feedOfKind(feeds, "TEAM_COLOR");
    ASSERT_FALSE(colour.isNull());
    // In turn: a digit above 5, a digit too few and a digit too many.
    for (const int wrong : {53163, 3133, 153133})
        EXPECT_EQ(send(POST, replyPath(colour, wrong)).code, "INVALID_PARAMETER");
    // The digits are read from left to right as bat, bunt, run, sp and rp, so 53124 sets bat to 5
    // and rp to 4.
    post(replyPath(colour, 53124));
    withTeam([](World& world, Team& team) {
        const TeamColor& color = world.of<TeamColor>(team.id);
        EXPECT_EQ((std::array{color.bat, color.bunt, color.run, color.sp, color.rp}), (std::array{5, 3, 1, 2, 4}));
    });

    Json rookie = nullptr;
    // More than one message can be of type BUTTON, so the label decides. The loop runs to the end,
    // and the last match in the list is kept.
    for (const Json& feed : feeds.items()) {
        if (feed["data"]["type"].asString() == "BUTTON" && feed["data"]["buttonLabel"].asString() == "선수 받기")
            rookie = feed;
    }
    ASSERT_FALSE(rookie.isNull());
    // A reply without the year flags, or with just the first two set, is refused but does not use
    // up the message, so the valid one below still succeeds.
    EXPECT_EQ(send(POST, replyPath(rookie, 1)).code, "INVALID_PLAYER_YEAR_OPTION");
    EXPECT_EQ(send(POST, replyPath(rookie, 1), {{"replyStr", "yearOption,1,1,0,0,0"}}).code,
              "INVALID_PLAYER_YEAR_OPTION");
    const Json taken = post(replyPath(rookie, 1), {{"replyStr", "yearOption,0,0,1,1,1"}});
    const Json& got = taken["result"]["reward"]["playerGets"][0];
    EXPECT_GE(got["player"]["year"].asInt(), 2000);
    EXPECT_EQ(send(POST, replyPath(rookie, 1), {{"replyStr", "yearOption,0,0,1,1,1"}}).code, "ALREADY_REPLY");
}

}  // namespace
}  // namespace server
