/*
 * Takes a league season through its statuses by requests: creation, rounds, titles, post-season,
 * result and prize. The first request for a league only starts its creation, and a minute later it
 * can be fetched and moved on. From there play handles the screens with a game and proceed the
 * others, while playUntil picks between them until a wanted status comes up. Rosters, energy and
 * records that requests can't set are written straight into the world through withTeam.
 */
#include "server/league/Leaders.h"
#include "server/league/LeagueEvents.h"
#include "server/league/LeagueTuning.h"
#include "server/league/Season.h"
#include "server/rules/Roster.h"
#include "server/rules/TeamMaker.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

const std::string kLeague = "/leagues/@current";
// The choice of player years that goes with a prize containing players; a prize without players is
// collected without it.
const Fields kYears{{"year00", 1}, {"year05", 1}, {"year10", 1}};

// Shared by all tests in this file and never switched back, so once a test sets it, later tests in
// the same run see news after their games too. That is why play accepts a reply with or without
// FEED.
bool newsAfterGames = false;
const Listen news{+[](World&, const LeagueFeedsDue& due) {
    // Even an empty array counts as news and brings up the FEED status.
    if (newsAfterGames) due.feeds = Json::array();
}};

std::string statusOf(const Json& reply) {
    return reply["league"]["status"].asString();
}

Json ownLine(const Json& reply) {
    for (const Json& line : reply["teams"].items()) {
        if (line["ownTeam"].asBool()) return line;
    }
    // Without an own line the result is a null Json, so a check on its rank fails instead of
    // passing by chance.
    return nullptr;
}

void expectPermutations(const Json& teams) {
    for (const char* key : {"rank", "prevRank", "no"}) {
        std::set<int> values;
        // A repeated place would shrink the set, so equality with 1 to 8 means that every place is
        // taken once.
        for (const Json& line : teams.items()) values.insert(line[key].asInt());
        EXPECT_EQ(values, (std::set{1, 2, 3, 4, 5, 6, 7, 8})) << key;
    }
}

class LeagueTest : public ServerTest {
protected:
    Json create() {
        // Works only when no league is ready yet: this request starts the creation, or finds it
        // already begun as after giving up, and is refused either way.
        EXPECT_EQ(send(GET, kLeague).code, "ALREADY_CREATING_LEAGUE");
        advance(kMinute);
        return get(kLeague);
    }

    Json start() {
        create();
        return proceed();
    }

    Json proceed() { return post(kLeague + "/proceed"); }
    // Returns the whole reply, so that a test can read the code of a refusal.
    Reply sendPlay(bool force) { return send(POST, kLeague + "/play", {{"playForce", force}}); }

    // Returns the reply after the replay and the club house.
    Json play() {
        EXPECT_EQ(sendPlay(true).code, "SUCCESS");
        advance(5 * kMinute);
        // DONE is sent once. Asking again moves on, to FEED if there is news and otherwise
        // straight to the round's end.
        EXPECT_EQ(statusOf(get(kLeague)), "DONE");
        const Json reply = get(kLeague);
        return statusOf(reply) == "FEED" ? get(kLeague) : reply;
    }

    Json playUntil(Json reply, const std::string& status) {
        // A reply with mainInfo has a game of the own team ahead; anything else is only a screen
        // to pass. The limit of 40 steps makes a status that never comes fail the check below
        // instead of looping forever.
        for (int steps = 0; statusOf(reply) != status && steps < 40; ++steps) {
            reply = reply.find("mainInfo") ? play() : proceed();
        }
        EXPECT_EQ(statusOf(reply), status);
        return reply;
    }

    void setUpTeam(int strength, int grade) {
        withTeam([&](World& world, Team& team) {
            Roster copy = rosterOf(world, makeComputerTeam(world, strength));
            // The copied roster carries the computer team's id, so it must get the own team's
            // before it replaces the roster.
            copy.id = team.id;
            rosterOf(world, team) = copy;
            team.grade = grade;
        });
    }
};

TEST_F(LeagueTest, AGameIsPaidForWaitedForAndSentOnceEvenAcrossARestart) {
    EXPECT_EQ(statusOf(start()), "READY");
    const Team before = team();
    const Json started = sendPlay(false).data;
    EXPECT_EQ(started["team"]["energy"], before.energy.value - 1);
    // Energy is paid at the start, but ap arrives only with the finished game.
    EXPECT_EQ(started["team"]["ap"], before.ap);
    EXPECT_EQ(send(GET, kLeague).params["gameInfo"], started["gameInfo"]);

    restart();
    advance(10 * kSecond);
    // The game's time is over, yet a new one is refused until the result has been fetched.
    EXPECT_EQ(sendPlay(false).code, "ALREADY_PLAYING_LEAGUE");
    const Json done = get(kLeague);
    EXPECT_EQ(statusOf(done), "DONE");
    EXPECT_EQ(done["gameResult"]["gameType"], "LEAGUE");
    EXPECT_GT(done["team"]["ap"].asInt(), before.ap);

    newsAfterGames = true;
    EXPECT_EQ(statusOf(get(kLeague)), "FEED");
    const Json after = get(kLeague);
    EXPECT_EQ(statusOf(after), "ROUND_END");
    EXPECT_EQ(after["league"]["nextRoundNo"], 2);
    EXPECT_EQ(after["league"]["ownTeamId"], me.teamId);
    expectPermutations(after["teams"]);
    for (const Json& line : after["teams"].items()) {
        EXPECT_EQ(line["winCnt"].asInt() + line["drawCnt"].asInt() + line["loseCnt"].asInt(), 1);
        // Before the first round there is no earlier rank, so the team's number stands in for it.
        EXPECT_EQ(line["prevRank"], line["no"]);
    }

    const Json again = get(kLeague);
    EXPECT_EQ(statusOf(again), "READY");
    // Once the round's end has been shown, the previous ranks catch up with the current ones.
    for (const Json& line : again["teams"].items()) EXPECT_EQ(line["prevRank"], line["rank"]);
    EXPECT_EQ(get("/main")["leagueInfo"]["rank"], ownLine(again)["rank"]);
    EXPECT_GE(get("/roster")["leagueRecords"].items().size(), 10u);
}

// No screen asks for a new league by name; the request is answered as the current league is, and makes no second one.
TEST_F(LeagueTest, ANewLeagueIsTheCurrentOne) {
    EXPECT_EQ(send(POST, "/leagues/@new").code, "ALREADY_CREATING_LEAGUE");
    advance(kMinute);
    const Json created = post("/leagues/@new");
    EXPECT_EQ(statusOf(created), "CREATED");
    // Both requests must give the very same league, and after proceeding the new-league request
    // reports READY instead of starting over.
    EXPECT_EQ(get(kLeague), created);
    EXPECT_EQ(statusOf(proceed()), "READY");
    EXPECT_EQ(statusOf(post("/leagues/@new")), "READY");
}

TEST_F(LeagueTest, RatesAreLedOnlyByRegularPlayers) {
    Json reply = start();
    for (int round = 0; round < 4; ++round) reply = play();
    const Json boards = get(kLeague + "/ranks")["records"];
    withTeam([&](World& world, Team& me) {
        const Season& season = world.of<Season>(me.id);
        // An entry names the player but not the team, so the records of every team in the league
        // are searched. A player found nowhere fails the test.
        const auto recordOf = [&](const Json& entry) {
            const int playerId = entry["player"]["playerId"].asInt();
            for (const int teamId : season.teamIds) {
                const SeasonRecords& records = world.of<SeasonStats>(teamId).regular;
                if (records.contains(playerId)) return records.at(playerId);
            }
            ADD_FAILURE() << playerId;
            return PlayerRecord();
        };
        // An empty board would pass the loops below without checking anything.
        ASSERT_FALSE(boards["ERA"].items().empty());
        ASSERT_FALSE(boards["AVG"].items().empty());
        // Innings are counted in outs, so the bar is one full inning per round played: 12 outs
        // after four rounds. For batters it is two at bats a round, or 8.
        for (const Json& entry : boards["ERA"].items()) EXPECT_GE(recordOf(entry).pitIp, 3 * season.roundsPlayed);
        for (const Json& entry : boards["AVG"].items()) EXPECT_GE(recordOf(entry).batAb, 2 * season.roundsPlayed);
    });
}

// A closer's saves weigh as much as a slugger's bases: ten saves over thirty outs make the season's most valuable
// player, ahead of a batter of 13 bases and 10 runs batted in, until half the saves would not.
TEST_F(LeagueTest, TheMostValuablePlayerWeighsSavesBesideBases) {
    start();
    for (const int saves : {10, 5}) {
        withTeam([&](World& world, Team& me) {
            const Season& season = world.of<Season>(me.id);
            // Clearing every team leaves only the two players below in the running, and on the
            // second pass removes the first pass's lines.
            for (const int teamId : season.teamIds) world.of<SeasonStats>(teamId).regular.clear();
            const Roster& roster = rosterOf(world, me);
            const int closer = roster.lineup.spIds.front(), slugger = roster.lineup.startings.front().playerId;
            SeasonRecords& records = world.of<SeasonStats>(me.id).regular;
            records[closer] = {.pitIp = 30, .pitS = saves, .pitEr = 5};
            // Ten hits with one home run are nine singles and four bases more, 9 + 4 = 13.
            records[slugger] = {.batAb = 20, .batHit = 10, .batHr = 1, .batRbi = 10};
            const Json mvp = Leaders(world, season).awardJson()["mvp"];
            EXPECT_EQ(mvp["player"]["playerId"].asInt(), saves == 10 ? closer : slugger) << saves;
        });
    }
}

TEST_F(LeagueTest, RefusalsCostNothing) {
    create();
    EXPECT_EQ(sendPlay(true).code, "INVALID_LEAGUE_STATUS");
    proceed();
    EXPECT_EQ(send(POST, kLeague + "/reward", kYears).code, "INVALID_LEAGUE_STATUS");
    EXPECT_EQ(send(POST, kLeague + "/giveup").code, "INVALID_LEAGUE_STATUS");
    EXPECT_EQ(send(GET, kLeague + "/teams/9").code, "INVALID_PARAMETER");
    EXPECT_EQ(send(GET, kLeague + "/teams/99999/schedule").code, "NOT_EXIST_TEAM");

    const int energy = team().energy.value;
    // Sets both states each time, so the second call also clears the rest that the first one gave.
    const auto withStarter = [&](int resting, int injured) {
        withTeam([&](World& world, Team& team) {
            Roster& roster = rosterOf(world, team);
            Player& starter = roster.player(roster.lineup.spIds[0]);
            starter.spState = resting;
            starter.injuryState = injured;
        });
    };
    withStarter(2, 0);
    // Forcing the game doesn't get past a resting starter.
    EXPECT_EQ(sendPlay(true).code, "INVALID_STARTING_PITCHER");
    withStarter(0, 2);
    EXPECT_EQ(sendPlay(false).code, "EXIST_INJURY_PLAYER");
    EXPECT_EQ(team().energy.value, energy);

    // With the refill counted from now, no energy has had time to come back.
    withTeam([&](World& world, Team& team) { team.energy = {.refillTime = world.now}; });
    EXPECT_EQ(sendPlay(true).code, "NOT_ENOUGH_ENERGY");
    EXPECT_EQ(get(kLeague)["league"]["nextRoundNo"], 1);
}

TEST_F(LeagueTest, AStrongTeamClimbsTheLadderToTheTitleAndIsPromoted) {
    setUpTeam(100, 1);
    const Json titles = playUntil(start(), "TITLE_HOLDER");
    const Json boards = get(kLeague + "/ranks")["records"];
    EXPECT_EQ(titles["award"]["fielders"][1], boards["HR"][0]);
    EXPECT_EQ(titles["award"]["pitchers"][0], boards["ERA"][0]);
    // A lower ERA is better, so the board rises. The values are strings and must be compared as
    // numbers, since "10.00" sorts before "9.00" as text.
    EXPECT_LE(std::stod(boards["ERA"][0]["recordStr"].asString()), std::stod(boards["ERA"][5]["recordStr"].asString()));

    const Json bracket = proceed();
    ASSERT_EQ(bracket["teams"].items().size(), 4u);
    EXPECT_EQ(bracket["teams"][0]["teamId"], me.teamId);
    // The third and fourth teams each host one of the first two SP games, while the own team, in
    // first place, waits for the CS and plays it at home.
    EXPECT_EQ(bracket["games"]["SP"][0]["homeTeamId"], bracket["teams"][2]["teamId"]);
    EXPECT_EQ(bracket["games"]["SP"][1]["homeTeamId"], bracket["teams"][3]["teamId"]);
    EXPECT_EQ(bracket["games"]["CS"].items().size(), 5u);

    const Json final = playUntil(bracket, "READY");
    EXPECT_EQ(final["league"]["leagueMode"], "CS");
    EXPECT_EQ(final["mainInfo"]["homeTeam"]["teamId"], me.teamId);
    EXPECT_EQ(get(kLeague + "/schedule")["giveupEnabled"], false);
    const int rivalId = final["mainInfo"]["awayTeam"]["teamId"].asInt();
    // Fourteen games are as many as two against each of the seven other teams.
    EXPECT_EQ(get(kLeague + "/teams/" + std::to_string(rivalId) + "/schedule")["games"].items().size(), 14u);

    // The title is won in four games or fewer, so the fifth is called off.
    EXPECT_EQ(playUntil(final, "POST_SEASON_END")["games"]["CS"][4]["status"], "CANCELED");
    EXPECT_EQ(proceed()["team"]["teamId"], me.teamId);
    const Json result = proceed();
    expectPermutations(result["teams"]);
    EXPECT_EQ(result["nextGrade"]["grade"], 2);
    // Proceeding again stays at the result; only collecting the prize closes the season.
    EXPECT_EQ(statusOf(proceed()), "RESULT");

    int promised = 0;
    for (const Json& prize : result["rewards"].items()) promised += prize["ap"].asInt();
    // Refused for the missing years, but the prize remains and is paid in full by the next
    // request.
    EXPECT_EQ(send(POST, kLeague + "/reward").code, "INVALID_PLAYER_YEAR_OPTION");
    const Json collected = post(kLeague + "/reward", kYears);
    EXPECT_EQ(collected["reward"]["ap"], promised);
    EXPECT_EQ(collected["reward"]["playerGets"].items().size(), 2u);
    EXPECT_EQ(send(POST, kLeague + "/reward", kYears).code, "INVALID_LEAGUE_STATUS");

    const Json next = create();
    EXPECT_EQ(next["league"]["grade"], 2);
    EXPECT_EQ(next["records"][0]["rank"], 1);
    EXPECT_TRUE(next["roster"]["leagueRecords"].items().empty());
}

TEST_F(LeagueTest, AWeakTeamWatchesThePostSeasonAndIsRelegated) {
    setUpTeam(45, 7);
    // The own team has no game in the post-season, so the replies lack mainInfo and playUntil
    // passes through it by proceeding.
    const Json champion = playUntil(start(), "CHAMPION");
    const Json result = proceed();
    EXPECT_EQ(result["teams"][0]["teamId"], champion["team"]["teamId"]);
    EXPECT_EQ(result["teams"][0]["contChampCnt"], 1);
    EXPECT_EQ(ownLine(result)["rank"], 8);
    const Json collected = post(kLeague + "/reward");
    EXPECT_TRUE(collected["reward"]["playerGets"].items().empty());
    EXPECT_EQ(collected["team"]["grade"], 6);
}

TEST_F(LeagueTest, GivingUpIsPaidForAndHalvesTheNextSeasonsPrize) {
    setUpTeam(45, 6);
    start();
    play();
    const int ap = team().ap;
    const int price = get(kLeague + "/schedule")["giveupItem"]["ap"].asInt();
    const Reply waiting = send(POST, kLeague + "/giveup");
    // Giving up succeeds, though the reply bears the code of a league being created: the next
    // season's creation has already begun. The abandoned season is recorded as a last place, even
    // after a single round.
    EXPECT_EQ(waiting.code, "ALREADY_CREATING_LEAGUE");
    EXPECT_EQ(waiting.params["penalty"], true);
    EXPECT_EQ(waiting.params["records"][0]["rank"], 8);
    EXPECT_EQ(team().ap, ap - price);

    const Json result = playUntil(create(), "RESULT");
    withTeam([&](World& world, Team&) {
        const LeagueTuning& tuning = world.tuning<LeagueTuning>();
        // The weak team is expected to finish last again, hence the last percentage. Multiplying
        // first matters in whole numbers: a prize of 50 at 30 percent gives 1500 / 100 / 2 = 7,
        // whereas 30 / 100 alone would be 0.
        EXPECT_EQ(result["rewards"][0]["ap"], tuning.grade(6).prizeAp * tuning.rankPercents.back() / 100 / 2);
    });
}

TEST_F(LeagueTest, TheAutomaticLineUpNeverStartsARestingPitcher) {
    start();
    for (int round = 0; round < 6; ++round) {
        // The check sits inside play, which expects SUCCESS; a resting starter chosen by the
        // automatic line-up would be refused there.
        play();
        post("/roster/@auto");
    }
}

TEST_F(LeagueTest, ANewTeamIsTheFavouriteOfItsFirstLeague) {
    // The rank is read before any game has been played.
    EXPECT_EQ(ownLine(create())["rank"], 1);
}

}  // namespace
}  // namespace server
