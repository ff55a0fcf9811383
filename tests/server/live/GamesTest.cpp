/*
 * Plays games between the test team and computer teams, applies what they change, stores them and
 * checks the JSON a viewer gets back. A game goes through playGame, then applyGame for a team it
 * should affect, then storeGame; ids and replies needed later are kept outside the withTeam
 * lambda. The deeds map is shared by the whole file and is filled by a listener, so a test that
 * counts deeds has to clear it first.
 */
#include "server/live/Games.h"
#include "server/rules/Events.h"
#include "server/rules/TeamMaker.h"
#include "server/rules/Wire.h"
#include "tests/support/server/ServerTest.h"

namespace server {
namespace {

using GamesTest = ServerTest;

std::map<std::string, int, std::less<>> deeds;
// The unary plus turns the lambda into a plain function pointer, which cannot capture, so the
// counter has to live at namespace scope.
const Listen countDeeds{+[](World&, const Deed& deed) { deeds[std::string(deed.kind)] += deed.amount; }};

TEST_F(GamesTest, AStoredGameIsSentFromTheViewersSideUntilItsShelfIsFull) {
    int gameId = 0, rivalId = 0;
    Json sent;
    withTeam([&](World& world, Team& mine) {
        Team& rival = makeComputerTeam(world, 105);
        rivalId = rival.id;
        // The first squad is the home side, so my team is the away side here; that is why the
        // checks below read the "away" keys. The fixed seed keeps the result, a loss for my team,
        // the same on each run.
        Game game = playGame(world, {Squad(world, rival)}, {Squad(world, mine)}, {.type = GameType::Ladder, .seed = 1});
        const int apBefore = mine.ap;
        applyGame(world, game, mine, {.reward = {.ap = 120}});
        EXPECT_EQ(mine.ap, apBefore + 120);
        // A game may be applied to a team once: a second call throws instead of paying the 120 AP
        // again.
        EXPECT_THROW(applyGame(world, game, mine), std::logic_error);
        game.setPoints(mine.id, 800, -12);
        // The shelf belongs to my team and has room for 2 games, which the end of this test relies
        // on.
        gameId = storeGame(world, game, {"test", mine.id, 2});
        sent = gameResultJson(world, game, mine.id);
        // The viewer's roster as the game left it.
        EXPECT_EQ(sent["roster"].dump(), rosterJson(world, mine).dump());
        EXPECT_FALSE(gameResultJson(world, game, rival.id).find("roster"));
    });
    EXPECT_EQ(sent["winStatus"], Json("LOSE"));
    EXPECT_EQ(sent["awayPointDelta"], Json(-12));
    EXPECT_EQ(sent["rewardForAway"]["ap"], Json(120));
    EXPECT_EQ(sent["playerExps"].items().size(), sent["awayPlayers"].items().size());

    restart();
    withTeam([&](World& world, Team& mine) {
        EXPECT_EQ(storedResultJson(world, gameId, mine.id).dump(), sent.dump());
        constexpr int kStranger = 9999;
        // A viewer who is in neither team is shown the game from the home side, so the loss stored
        // above reads as a win of the rival.
        const Json watched = storedResultJson(world, gameId, kStranger);
        EXPECT_EQ(watched["winStatus"], Json("WIN"));
        EXPECT_EQ(watched["viewTeamId"], Json(rivalId));
        for (const Json& result :
             {watched, storedResultJson(world, gameId, kStranger, mine.id), rerunResultJson(world, gameId, mine.id)}) {
            EXPECT_FALSE(result.find("rewardForAway") || result.find("playerExps"));
        }
        EXPECT_FALSE(watched.find("roster"));
        EXPECT_TRUE(rerunResultJson(world, gameId, mine.id).find("roster"));

        // The shelf of 2 already holds gameId. The game put on the rival's shelf takes no room on
        // mine, the next one fills mine, and the one after that pushes out the oldest, gameId.
        const Game game = playGame(world, {Squad(world, mine)}, {Squad(world, teamOf(world, rivalId))}, {});
        storeGame(world, game, {"test", rivalId, 1});
        storeGame(world, game, {"test", mine.id, 2});
        EXPECT_FALSE(storedResultJson(world, gameId, mine.id).isNull());
        storeGame(world, game, {"test", mine.id, 2});
        EXPECT_TRUE(storedResultJson(world, gameId, mine.id).isNull());
    });
}

TEST_F(GamesTest, ASeasonBringsLevelsTirednessInjuriesAndTurnsTheRotation) {
    withTeam([&](World& world, Team& mine) {
        constexpr int kGames = 80;
        deeds.clear();
        Team& rival = makeComputerTeam(world, 58);
        Roster& roster = rosterOf(world, mine);
        const int rivalOverall = Squad(world, rival).overall();
        SeasonRecords season;
        int wins = 0, gamesWithInjured = 0;
        for (int no = 0; no < kGames; ++no) {
            Game game = playGame(world, {Squad(world, mine)}, {Squad(world, rival)},
                                 {.type = GameType::League, .allowDraw = false, .watchable = false});
            ASSERT_FALSE(game.isDraw());
            // Applying a game with rotation moves the start to the next of the five: game 0 is
            // started by spIds[0], game 5 by spIds[0] again. His spState is 4 after a start and
            // must be back at 0 once the other four have had their turns.
            const int starterId = roster.lineup.spIds[no % 5];
            ASSERT_EQ(game.home.pitchers.front().playerId, starterId);
            ASSERT_EQ(roster.player(starterId).spState, 0);
            applyGame(world, game, mine, {.rotation = true});
            // The rival's deeds are switched off, as the listener does not tell teams apart and
            // the GAME count would otherwise exceed kGames.
            applyGame(world, game, rival, {.rotation = true, .deeds = false});
            ASSERT_EQ(roster.player(starterId).spState, 4);
            addLines(season, game.home);
            wins += game.isWonBy(mine.id);
            // This counts games after which somebody is injured, not injuries: one player out for
            // three games adds three.
            gamesWithInjured += std::ranges::any_of(roster.players, [](const Player& p) { return p.injuryState > 0; });
        }

        for (const Player& player : roster.players) {
            // The season's lines serve as the list of those who played: experience must go to
            // exactly these players, and nobody else may be tired.
            EXPECT_EQ(player.lv > 1 || player.exp > 0, season.contains(player.id));
            EXPECT_TRUE(season.contains(player.id) || player.tiredness == 0);
        }
        const Player& regular = roster.player(roster.lineup.startings[0].playerId);
        EXPECT_GE(regular.tiredness, 60);
        EXPECT_GE(regular.lv, 4);
        EXPECT_GT(gamesWithInjured, 0);
        EXPECT_LT(gamesWithInjured, kGames / 2);
        EXPECT_EQ(Squad(world, rival).overall(), rivalOverall);
        EXPECT_EQ(deeds["GAME"], kGames);
        EXPECT_EQ(deeds["LEAGUE_WIN"], wins);
    });
}

TEST_F(GamesTest, ATacticCountsUnlessItIsCanceledAndFeatsAreNumberedOnFromTheSeason) {
    withTeam([&](World& world, Team& mine) {
        const Squad squad(world, mine), rival(world, makeComputerTeam(world, 58));
        const std::vector<KeyTactic> offers = offerTactics(world, squad);
        // Choice 0 stands for playing without a tactic and gives an empty optional, while a number
        // beyond the offers is refused.
        EXPECT_FALSE(chosenTactic(offers, 0));
        EXPECT_EQ(refusalOf([&] { chosenTactic(offers, 4); }), "INVALID_TACTIC");

        KeyTactic tactic = *chosenTactic(offers, 1);
        // The bonus is far larger than chance can hide, so that one game is enough to show it as a
        // rout.
        tactic.teamBonus = Stats{} + 100;
        SeasonRecords season;
        // With 10 home runs already in the season, a player's first of this game must be numbered
        // 11 and his second 12.
        for (const int id : squad.lineup().playerIds()) season[id].batHr = 10;
        const auto play = [&](std::optional<KeyTactic> chosen) {
            return playGame(world, {squad, 2, std::move(chosen), &season}, {rival}, {.seed = 3});
        };
        const Game rout = play(tactic);
        EXPECT_GT(rout.home.runs, rout.away.runs + 5);
        EXPECT_EQ(rout.home.pitchers.front().playerId, squad.lineup().spIds[2]);
        std::map<int, int> today;
        for (const Json& homerun : rout.sheet["homeruns"].items()) {
            if (homerun["dir"] == Json("U")) continue;
            EXPECT_EQ(homerun["no"].asInt(), 10 + ++today[homerun["playerId"].asInt()]);
        }
        EXPECT_FALSE(today.empty());

        tactic.canceled = true;
        // With the same seed, a canceled tactic must give the very game that no tactic gives, yet
        // the sheet still names it as canceled.
        EXPECT_EQ(play(tactic).replay, play({}).replay);
        EXPECT_EQ(play(tactic).sheet["homeTactic"]["canceled"], Json(true));
    });
}

}  // namespace
}  // namespace server
