/*
 * Plays clan matches from the search to the closing page, in both layout generations. A match goes
 * from MATCHING to PLAY, then through KEY_PLAYER, PLAYING and GAME_RESULT for a game, and proceed
 * leads back to the board or, once the match is finished, to the clan's MAIN page. Tests move the
 * clock by matchSeconds for the search and by playSeconds for a game. The later tests cover what
 * surrounds a match: the rotation, achievements, tickets, the daily limit and the season's end.
 */
#include "server/clan/Clans.h"
#include "server/clan/Match.h"
#include "server/rules/Events.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

class ClanMatchTest : public ServerTest {
protected:
    // Puts my team into the first of the computer's clans, in the layout generation given.
    int joinComputerClan(int version = 2) {
        int id = 0;
        withTeam([&](World& world, Team& me) {
            settleClans(world);
            // A changed copy of the tuning is put back as a whole, so its other values stay. This
            // happens before a match starts, since the board is to carry the version set here.
            ClanTuning tuning = clanTuning(world);
            tuning.version = version;
            world.setTuning(tuning);
            Clan& clan = *world.all<Clan>().front();
            joinClan(world, clan, me);
            id = clan.id;
        });
        return id;
    }

    int clanPoint(int clanId) {
        int point = 0;
        withTeam([&](World& world, Team&) { point = world.get<Clan>(clanId).score.point; });
        return point;
    }

    // From the start to the board of the first round.
    Json startMatch() {
        const Json matching = post("/clan/game/play", {{"playForce", "false"}});
        EXPECT_EQ(matching["type"].asString(), "MATCHING");
        EXPECT_FALSE(matching["notMatched"].asBool());
        EXPECT_GE(matching["checkDelay"].asInt(), 1);
        EXPECT_EQ(get("/clan/game")["type"].asString(), "MATCHING");
        advance(matchTuning().matchSeconds * kSecond);
        return get("/clan/game");
    }

    // Plays the game of the team numbered n, up to the board or the result that follows it.
    Json playGame(int n) {
        // n counts from 1. The steps have a fixed order: pick the team, pick the tactics, let
        // playSeconds pass, read the result, then proceed. The checks are EXPECT ones because
        // ASSERT macros can't be used in a function that returns a value.
        const Json keyPlayer = post("/clan/game/teams/" + std::to_string(n));
        EXPECT_EQ(keyPlayer["type"].asString(), "KEY_PLAYER");
        EXPECT_EQ(keyPlayer["keyPlayers"].items().size(), 3u);
        EXPECT_EQ(post("/clan/game/tactics/2")["type"].asString(), "PLAYING");
        EXPECT_EQ(get("/clan/game")["type"].asString(), "PLAYING");
        advance(matchTuning().playSeconds * kSecond);
        const Json result = get("/clan/game");
        EXPECT_EQ(result["type"].asString(), "GAME_RESULT");
        EXPECT_EQ(result["gameResult"]["gameType"].asString(), "CLAN");
        return post("/clan/game/proceed");
    }

    ClanMatchTuning matchTuning() {
        ClanMatchTuning tuning;
        withTeam([&](World& world, Team&) { tuning = clanMatchTuning(world); });
        return tuning;
    }
};

// Gives the number, counted from 1, of the first team without an otherTeam, or 0 if there is none.
// If the first team has an opponent named and the second hasn't, it returns 2. In a
// second-generation match a winner has no otherTeam, so it is picked again for the next round.
int firstWaiting(const Json& teams) {
    int n = 0;
    for (const Json& team : teams.items()) {
        ++n;
        if (team.find("otherTeam") == nullptr) return n;
    }
    return 0;
}

TEST_F(ClanMatchTest, ASecondGenerationMatchLetsTheWinnerPlayOnUntilOneSideIsOut) {
    const int clanId = joinComputerClan();
    const int startPoint = clanPoint(clanId);
    const int tickets = team().tickets.value;
    Json board = startMatch();
    EXPECT_EQ(team().tickets.value, tickets - matchTuning().ticketsPerMatch);
    ASSERT_EQ(board["type"].asString(), "PLAY");
    EXPECT_EQ(board["version"].asInt(), 2);
    EXPECT_EQ(board["roundNo"].asInt(), 1);
    const std::size_t teams = board["myTeams"].items().size();
    EXPECT_EQ(board["otherTeams"].items().size(), teams);
    EXPECT_EQ(board["myTeams"].items().front()["team"]["teamId"].asInt(), me.teamId);
    // The clan's page offers to go on with it.
    EXPECT_EQ(get("/clan")["type"].asString(), "MAIN");
    EXPECT_TRUE(get("/clan")["existPlayingGame"].asBool());

    int deltas = 0;
    for (std::size_t round = 1; !board["finished"].asBool(); ++round) {
        // A game puts one team out, so two sides of 3 need at most 5 games; a round 6 = 2 * 3
        // would mean that the match isn't ending.
        ASSERT_LT(round, 2 * teams) << "a match ends when one side is out";
        const int n = firstWaiting(board["myTeams"]);
        board = playGame(n);
        ASSERT_EQ(board["type"].asString(), "PLAY");
        const Json& game = board["games"].items().back();
        EXPECT_EQ(board["games"].items().size(), round);
        // The board already shows the round to come, one ahead of the games played.
        EXPECT_EQ(board["roundNo"].asInt(), static_cast<int>(round) + 1);
        // pointDelta belongs to the last game and is added up here; bonusPoint is taken once, from
        // the final board.
        deltas += board["pointDelta"].asInt();
        const Json& mine = board["myTeams"].items()[static_cast<std::size_t>(n - 1)];
        // My team is at home, and a draw counts as its win: 3 to 3 keeps it in.
        const bool won = game["homeScore"].asInt() >= game["awayScore"].asInt();
        // The winner stays without an opponent named; the loser is out.
        EXPECT_EQ(mine.find("otherTeam") == nullptr, won);
        EXPECT_EQ(game["homeTeamId"].asInt(), mine["team"]["teamId"].asInt());
    }
    EXPECT_EQ(clanPoint(clanId), startPoint + deltas + board["bonusPoint"].asInt());
    // The result stays until its OK closes the match.
    EXPECT_TRUE(post("/clan/game/play", {{"playForce", "false"}})["finished"].asBool());
    const Json page = post("/clan/game/proceed");
    EXPECT_EQ(page["type"].asString(), "MAIN");
    EXPECT_FALSE(page["existPlayingGame"].asBool());
}

TEST_F(ClanMatchTest, AFirstGenerationMatchPlaysEachTeamOnceInTheOrderChosen) {
    const int clanId = joinComputerClan(1);
    const int startPoint = clanPoint(clanId);
    Json board = startMatch();
    EXPECT_EQ(board["version"].asInt(), 1);
    const std::size_t teams = board["myWaitTeams"].items().size();
    // Playing the last one first shows a choice of order only with several teams waiting.
    ASSERT_GE(teams, 3u);
    // The last of the waiting teams first; the numbers then count among those still waiting.
    const int lastId = board["myWaitTeams"].items().back()["team"]["teamId"].asInt();
    board = playGame(static_cast<int>(teams));
    EXPECT_EQ(board["roundNo"].asInt(), 2);
    EXPECT_EQ(board["myFinishedTeams"].items().front()["team"]["teamId"].asInt(), lastId);
    EXPECT_EQ(board["myWaitTeams"].items().size(), teams - 1);
    EXPECT_EQ(send(POST, "/clan/game/teams/" + std::to_string(teams)).code, "INVALID_PARAMETER");
    while (!board["myWaitTeams"].items().empty()) board = playGame(1);
    EXPECT_EQ(board["myFinishedTeams"].items().size(), teams);
    // The other side runs out at the same time, as a game uses up one team from both.
    EXPECT_EQ(board["otherWaitTeams"].items().size(), 0u);
    // The finished board carries the points before and after the match, and the latter must
    // already be in the clan's score.
    EXPECT_EQ(board["oldPoint"].asInt(), startPoint);
    EXPECT_EQ(board["newPoint"].asInt(), clanPoint(clanId));
    EXPECT_EQ(post("/clan/game/proceed")["type"].asString(), "MAIN");
}

TEST_F(ClanMatchTest, MyTeamsGameRestsItsStarterAndTurnsTheRotation) {
    joinComputerClan(1);
    const Json board = startMatch();
    const Json& mine = board["myWaitTeams"].items().front();
    // playGame(1) is my own game only if my team is listed first, so the rest of the test depends
    // on this.
    ASSERT_EQ(mine["team"]["teamId"].asInt(), me.teamId);
    const int starterId = mine["sp"]["playerId"].asInt();
    playGame(1);
    const Json roster = get("/roster");
    EXPECT_EQ(roster["nextSpNo"].asInt(), 1);
    for (const Json& player : roster["players"].items()) {
        // The starter of this game gets 4 in spState; the rest of the roster stays at 0.
        EXPECT_EQ(player["spState"].asInt(), player["playerId"].asInt() == starterId ? 4 : 0);
    }
}

TEST_F(ClanMatchTest, TheBoardAfterAGameShowsWhatItCompletedOnce) {
    joinComputerClan(1);
    withTeam([](World& world, Team& me) { publish(world, Deed{me, "GAME", 2}); });
    // My own team, which the board lists first, plays its third game.
    EXPECT_EQ(startMatch()["myWaitTeams"][0]["team"]["teamId"].asInt(), me.teamId);
    // The steps of playGame are written out, as the result page in between is needed here.
    post("/clan/game/teams/1");
    post("/clan/game/tactics/2");
    advance(matchTuning().playSeconds * kSecond);
    const Json result = get("/clan/game");
    EXPECT_TRUE(result["gameResult"]["completeAchvs"].items().empty()) << "shown twice";
    const int ap = result["team"]["ap"].asInt();

    const Json board = post("/clan/game/proceed");
    ASSERT_EQ(board["type"].asString(), "PLAY");
    ASSERT_NE(board.find("completeAchvs"), nullptr);
    ASSERT_EQ(board["completeAchvs"].items().size(), 1u);
    const Json& done = board["completeAchvs"][0];
    EXPECT_EQ(done["descr"].asString(), "경기 3회 치르기");
    EXPECT_EQ(done["lv"].asInt(), 1);
    // Paid with the game, and the board's team has it.
    EXPECT_EQ(board["team"]["ap"].asInt(), ap);
    EXPECT_EQ(team().ap, ap);
    EXPECT_EQ(post("/clan/game/play", {{"playForce", "false"}}).find("completeAchvs"), nullptr);
}

TEST_F(ClanMatchTest, ARefusedOrImpossibleMatchCostsNothing) {
    // Alone in a clan of my own, with nobody to play against and too few members.
    int myClanId = 0;
    withTeam([&](World& world, Team& me) {
        settleClans(world);
        Clan& clan = world.add(Clan{.name = "혼자", .stadiumId = 1, .masterId = me.id});
        joinClan(world, clan, me);
        myClanId = clan.id;
    });
    EXPECT_EQ(send(POST, "/clan/game/play", {{"playForce", "false"}}).code, "NOT_ENOUGH_CLAN_TEAM");
    const int tickets = team().tickets.value;
    // Brings my clan from 1 team to 3 and empties the others, so there are members enough but no
    // opponent. The surplus teams end up in no clan.
    withTeam([&](World& world, Team&) {
        Clan& mine = world.get<Clan>(myClanId);
        for (Clan* other : world.all<Clan>()) {
            if (other->id == myClanId) continue;
            // A copy, because leaveClan changes memberIds, and removes the clan with its last
            // member, while the loop is still running.
            const std::vector<int> members = other->memberIds;
            for (const int teamId : members) {
                leaveClan(world, *other, teamId);
                if (mine.teamCnt() < 3) joinClan(world, mine, teamOf(world, teamId));
            }
        }
    });
    const Json silent = post("/clan/game/play", {{"playForce", "false"}});
    EXPECT_EQ(silent["type"].asString(), "MATCHING");
    EXPECT_TRUE(silent["notMatched"].asBool());
    EXPECT_EQ(team().tickets.value, tickets);
    EXPECT_EQ(send(POST, "/clan/game/teams/1").code, "CANNOT_CLAN_PLAY");
}

TEST_F(ClanMatchTest, ASearchThatFindsNobodyGivesTheTicketAndTheDaysMatchBack) {
    const int clanId = joinComputerClan();
    const int tickets = team().tickets.value;
    post("/clan/game/play", {{"playForce", "false"}});
    // The opponents vanish after the search has begun, so the failure comes at its end and not at
    // the start. The ids are copied because leaving changes the list.
    withTeam([&](World& world, Team&) {
        for (Clan* clan : world.all<Clan>()) {
            const std::vector<int> members = clan->memberIds;
            if (clan->id != clanId) {
                for (const int teamId : members) leaveClan(world, *clan, teamId);
            }
        }
    });
    advance(matchTuning().matchSeconds * kSecond);
    const Json reply = get("/clan/game");
    EXPECT_EQ(reply["type"].asString(), "MATCHING");
    EXPECT_TRUE(reply["notMatched"].asBool());
    EXPECT_EQ(team().tickets.value, tickets);
    EXPECT_EQ(reply["team"]["ticketCnt"].asInt(), tickets);
    // The day's count goes back as well, so the failed search doesn't use up a match.
    withTeam([](World& world, Team& team) { EXPECT_EQ(world.of<ClanMatch>(team.id).matchesToday, 0); });
}

TEST_F(ClanMatchTest, AMatchEndsWithItsSeasonAndTheDaysMatchesAreLimited) {
    joinComputerClan();
    startMatch();
    // Ending the season at the current time cuts the match off: the first request is told of the
    // season's end, and a later one finds no match to play.
    withTeam([](World& world, Team&) { world.of<ClanSeason>().endAt = world.now; });
    EXPECT_EQ(send(POST, "/clan/game/teams/1").code, "CLAN_SEASON_FINISHED");
    EXPECT_FALSE(get("/clan")["existPlayingGame"].asBool());
    EXPECT_EQ(send(POST, "/clan/game/teams/1").code, "CANNOT_CLAN_PLAY");

    // The match that the season ended counted for the day.
    withTeam([](World& world, Team&) {
        ClanMatchTuning tuning = clanMatchTuning(world);
        // With one match a day, the next start is refused only if the cut-off match was counted.
        tuning.matchesPerDay = 1;
        world.setTuning(tuning);
    });
    EXPECT_EQ(send(POST, "/clan/game/play", {{"playForce", "false"}}).code, "CLAN_PLAY_TIME_FINISHED");
}

}  // namespace
}  // namespace server
