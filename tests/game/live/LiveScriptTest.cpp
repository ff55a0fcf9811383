/*
 * Plays whole games on a local server and feeds their replay text to the scripted broadcast and to
 * the classic viewer, then compares what they show with the server's figures. The shared engine
 * drives a LiveBroadcast: it shows a line or moves a runner, then waits until proceed() says that
 * the line has ended or setRunnerFinished() that the runner has arrived. Screen and Bystander
 * stand in for the real screen, and each step() gives one such answer. Scripts are loaded first,
 * then init() hands over the screen and the result, and a first proceed() sets the game going.
 */
#include <deque>

#include "controller/live/LiveController.h"
#include "core/LiveMentEngine.h"
#include "kiv/ui/UIManager.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "model/live/LiveCommand.h"
#include "model/live/ScoreBoard.h"
#include "server/LocalServer.h"
#include "server/base/World.h"
#include "server/live/Games.h"
#include "server/rules/TeamMaker.h"
#include "tests/support/engine/Damage.h"
#include "tests/support/game/ModelTest.h"
#include "util/PlayerUtils.h"

namespace dugout {
namespace {

using testing::Contains;
using testing::HasSubstr;

LiveMentEngine* engine() {
    return LiveMentEngine::sharedEngine();
}

// Keeps the score and the runners as the real screen does, and objects to what that could not show.
class Screen : public LiveBroadcast {
public:
    // Ends the line or brings a runner in, in any order. False when nothing is under way.
    bool step() {
        const auto running = std::ranges::find_if(cards, &Card::isRunning);
        // With a line and a runner both under way, chance decides which ends first, so the script
        // has to cope with either order. With no runner moving, the line ends without a toss.
        if (talking && (running == cards.end() || Random::below(2) == 0)) {
            // Cleared before proceed(), which may show the next line at once. showMent() would
            // otherwise take that for cutting this one off.
            talking = false;
            engine()->proceed();
            return true;
        }
        if (running == cards.end()) return false;
        // The runner stands on the new base before the engine hears of it, because the engine may
        // move him on within the call, and moveRunner() finds him by base.
        running->base = running->target;
        engine()->setRunnerFinished(running->base, running->playerId);
        return true;
    }

    // Without a count it goes on until nothing is under way. With one it can leave the game in the
    // middle of a line or a run.
    void watch(int steps = INT_MAX) {
        while (steps-- > 0 && step()) continue;
    }

    void showMent(const std::string& text, float seconds, const std::string&, const std::string&, bool) override {
        // Marks the new line as being spoken and, in the same stroke, objects if the one before
        // has not ended.
        EXPECT_FALSE(std::exchange(talking, true)) << "cut off by " << text;
        lines.push_back(text);
        duration += seconds;
    }
    void showStillCut(const std::string& viewName) override { seen.insert(viewName); }
    void showInning(int, bool, const std::string& viewName) override {
        // An inning may begin as the first of the game, when no outs have been shown yet, or after
        // three outs.
        EXPECT_TRUE(lastOuts == -1 || lastOuts == 3);
        seen.insert(viewName);
        // Runners left on base do not carry over to the next half inning.
        cards.clear();
    }
    void showBatter(bool top, int playerId, const Texts& records) override {
        // The records that come with the batter must equal the codes that addHistory() has
        // gathered for him so far, in the same order.
        EXPECT_EQ(records, (history[{top, playerId}]));
        batterId = playerId;
    }
    void showScoreboard(int, bool, int homeRuns, int awayRuns, int balls, int strikes, int outs) override {
        // The score has to reach the board through addScore() or setScore() before the scoreboard
        // shows it.
        EXPECT_EQ(std::pair(homeRuns, awayRuns), std::pair(board.home.runs, board.away.runs));
        // A fourth ball or a third strike never stands on the board, but a third out does.
        EXPECT_TRUE(balls < 4 && strikes < 3 && outs <= 3);
        lastOuts = outs;
    }
    void setOutCnt(int outs) override { lastOuts = outs; }
    void moveRunner(int fromBase, int toBase) override {
        // Base 0 is the batter's place. He gets his card here, so that the lookup below finds him
        // like any other runner. His base stays the old one until step() lets him arrive.
        if (fromBase == 0) cards.push_back({batterId});
        if (const auto card = onlyCardOn(fromBase); card != cards.end()) card->target = toBase;
    }
    void removeRunner(int base) override {
        if (const auto card = onlyCardOn(base); card != cards.end()) cards.erase(card);
    }
    void updateScoreboard(int, bool top, const std::string& letter, int) override {
        ScoreBoard::Side& side = board.getSide(top);
        ++(letter == "H" ? side.hits : letter == "B" ? side.walks : side.errors);
    }
    void addScore(int inning, bool top, bool) override {
        ++runsSeen;
        // An inning not yet played reads as -1. Raising it to 0 first makes the first run count as
        // 1 instead of 0.
        setScore(inning, top, std::max(board.getSide(top).getInning(inning), 0) + 1);
    }
    void setScore(int inning, bool top, int runs) override {
        // The innings are what is stored, and updateR() then brings the total in line with them.
        board.getSide(top).setInning(inning, runs);
        board.updateR();
    }
    // Both ways of bringing in a pitcher land in the same list, so a watched game and a skipped
    // one can be compared alike.
    void changePitcher(bool home, int playerId) override { setPitcher(home, playerId); }
    void setPitcher(bool home, int playerId) override { relievers[home].push_back(playerId); }
    void setGameover(int innings, bool bottomSkipped) override { endings.emplace_back(innings, bottomSkipped); }
    void addHistory(bool top, int playerId, const std::string& code) override {
        history[{top, playerId}].push_back(code);
    }
    void showBatterEffect() override { seen.insert("effect"); }
    void showBatterSkills(const Texts& names) override { seen.insert(names.begin(), names.end()); }
    void showPitcherSkills(const Texts& names) override { seen.insert(names.begin(), names.end()); }

    // A card whose base and target are equal stands still. One that differs is a runner still on
    // his way.
    struct Card {
        int playerId, base = 0, target = 0;
        bool isRunning() const { return base != target; }
    };

    std::deque<Card> cards;
    ScoreBoard board;
    Texts lines;
    std::set<std::string> seen;
    std::map<std::pair<bool, int>, Texts> history;
    // Indexed by whether the side is the home team: 0 is away, 1 is home.
    std::vector<int> relievers[2];
    std::vector<std::pair<int, bool>> endings;
    bool talking = false;
    int batterId = 0, lastOuts = -1, runsSeen = 0;
    float duration = 0;

private:
    std::deque<Card>::iterator onlyCardOn(int base) {
        // A move or a removal has to mean exactly one runner. With none there this reports a
        // failure and returns end(), which the callers check before they use it.
        EXPECT_EQ(std::ranges::count(cards, base, &Card::base), 1) << "on base " << base;
        return std::ranges::find(cards, base, &Card::base);
    }
};

// Answers the script as the real screen does, whatever it is asked: runners are known by base, each arrives in turn.
class Bystander : public LiveBroadcast {
public:
    // False when the script waits for nothing that the screen could give.
    bool step() {
        // Unlike Screen, this one expects nothing and leaves nothing to chance: the line ends
        // first, then the runners arrive in the order in which they set off.
        if (talking) {
            talking = false;
            engine()->proceed();
            return true;
        }
        if (arriving.empty()) return false;
        const auto [base, playerId] = arriving.front();
        arriving.pop_front();
        // Just bases 1 to 3 hold a runner. One who comes home, to base 4, is reported but not
        // kept.
        if (base != 0 && base < 4) onBase[base] = playerId;
        engine()->setRunnerFinished(base, playerId);
        return true;
    }

    void showMent(const std::string&, float, const std::string&, const std::string&, bool) override { talking = true; }
    void showStillCut(const std::string&) override {}
    void showInning(int, bool, const std::string&) override { onBase.clear(); }
    void showBatter(bool, int playerId, const Texts&) override { batterId = playerId; }
    void showScoreboard(int, bool, int, int, int, int, int) override {}
    void setOutCnt(int) override {}
    void moveRunner(int fromBase, int toBase) override {
        // A replay may move a runner from a base where nobody stands. The lookup then gives player
        // 0, and the erase below removes the entry it made.
        const int playerId = fromBase == 0 ? batterId : onBase[fromBase];
        onBase.erase(fromBase);
        arriving.emplace_back(toBase, playerId);
    }
    void removeRunner(int base) override { onBase.erase(base); }
    void updateScoreboard(int, bool, const std::string&, int) override {}
    void addScore(int, bool, bool) override {}
    void setScore(int, bool, int) override {}
    void changePitcher(bool, int) override {}
    void setPitcher(bool, int) override {}
    void setGameover(int, bool) override { ++endings; }
    void addHistory(bool, int, const std::string&) override {}
    void showBatterEffect() override {}
    void showBatterSkills(const Texts&) override {}
    void showPitcherSkills(const Texts&) override {}

    std::deque<std::pair<int, int>> arriving;
    std::map<int, int> onBase;
    bool talking = false;
    int batterId = 0, endings = 0;
};

class LiveScriptTest : public ModelTest {
protected:
    using Check = std::function<void(const server::Game&, GameResult&)>;

    // The engine is shared between the tests, and one of them gives it a script of its own, so
    // each test loads the scripts anew.
    void SetUp() override { ASSERT_TRUE(engine()->loadScripts()); }

    // Plays the given number of games between two computer teams and passes each to the check,
    // with the result as the viewer gets it. The result can be changed, so a test may put in a
    // replay of its own.
    void forGames(int count, const Check& check) {
        // The assets lie beside the folder of the test program: for /build/bin/tests that is
        // /build/assets.
        const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
        server::LocalServer local({.dataDir = data_.path(), .assetDir = assets, .seed = 1, .listen = false});
        local.transact([&](server::World& world) {
            const server::Squad home(world, makeComputerTeam(world, 70)), away(world, makeComputerTeam(world, 70));
            const server::KeyTactic tactic = offerTactics(world, home).front();
            // Stops at the first game that fails, so that one mistake does not fill the output
            // with hundreds of reports.
            for (int seed = 0; seed < count && !HasFailure(); ++seed) {
                SCOPED_TRACE(seed);
                const server::Game game = playGame(world, {home, seed % 5, tactic}, {away}, {.seed = seed});
                // Goes through JSON text and back, so the reading of the result is tested along
                // with the rest. It is the result as the home team sees it.
                GameResult result(JSONNode::parse(gameResultJson(world, game, game.homeId).dump()).value());
                check(game, result);
            }
        });
    }

    static void start(LiveBroadcast& screen, const GameResult& result) {
        // init() must come first, as it gives the engine its screen. The proceed() after it
        // answers no line but starts the first one.
        engine()->init(&screen, result);
        engine()->proceed();
    }

    // Every line of the game watched that many times over, one a line.
    static std::string hear(const GameResult& result, int times) {
        std::string heard;
        for (int i = 0; i < times; ++i) {
            // A new screen each time, because the board, the history and the pitchers add up over
            // a game.
            Screen screen;
            start(screen, result);
            screen.watch();
            for (const std::string& line : screen.lines) heard += line + '\n';
        }
        return heard;
    }

    static void expectBoardAgrees(const ScoreBoard& board, const server::Game& game, const GameResult& result) {
        for (const bool home : {true, false}) {
            const ScoreBoard::Side& shown = home ? board.home : board.away;
            const server::SideScore& side = game.side(home);
            EXPECT_EQ(std::tie(shown.runs, shown.hits, shown.errors, shown.walks),
                      std::tie(home ? result.homeScore : result.awayScore, side.hits, side.errors, side.walks));
            for (int i = 0; i < ScoreBoard::kMaxInnings; ++i) {
                // Innings that were not played must read -1, not 0. If the home team bats in eight
                // innings only, its ninth is -1.
                EXPECT_EQ(shown.getInning(i + 1), i < std::ssize(side.innings) ? side.innings[i] : -1);
            }
        }
    }

    static void expectAgrees(const Screen& screen, const server::Game& game, const GameResult& result) {
        expectBoardAgrees(screen.board, game, result);
        for (const bool home : {true, false}) {
            const std::vector<int>& pitcherIds = result.getSide(home).pitcherIds;
            // The first pitcher is the starter, who is never announced as a change. The others
            // must come in the same order.
            EXPECT_EQ(screen.relievers[home], std::vector(pitcherIds.begin() + 1, pitcherIds.end()));
        }
        // The away team bats first, so its innings are those of the game. With 9 for away and 8
        // for home, the bottom of the ninth was skipped and the ending is 9 and true.
        const size_t innings = game.away.innings.size();
        EXPECT_THAT(screen.endings,
                    testing::ElementsAre(std::pair<int, bool>(innings, game.home.innings.size() < innings)));
    }

private:
    TempFolder data_;
};

// The classic viewer, stepped by hand where its timer and its animations would step it. Returns every name that it
// queued to play.
std::set<std::string> replayClassic(ScoreBoard& board, const GameResult& result, bool highlight) {
    auto shared = std::make_shared<GameResult>(result);
    NodeContext ctx;
    // The context gets the address of this local pointer, so it has to live until init() has read
    // it.
    ctx.putPtr("gameResult", &shared);
    const Ref<LiveController> live(construct<LiveController>());
    EXPECT_TRUE(live->init(&ctx));
    live->startLive(highlight);
    std::set<std::string> played;
    // The limit turns a viewer that never ends into a failure below instead of a test that hangs.
    for (int steps = 0; !live->isGameOver() && steps < 100'000; ++steps) {
        // Read before processLive(), which works on the queue and may leave it changed.
        played.insert(live->getAnimations().begin(), live->getAnimations().end());
        live->processLive();
    }
    EXPECT_TRUE(live->isGameOver());
    board = live->getScoreBoard();
    return played;
}

TEST_F(LiveScriptTest, AWatchedGameArrivesAtTheServersBoxScore) {
    std::set<std::string> seen, codes;
    // So many games are needed for the rarer plays, such as a passed ball or a failed steal, to
    // turn up. The lists at the end rely on it.
    forGames(200, [&](const server::Game& game, const GameResult& result) {
        Screen screen;
        start(screen, result);
        screen.watch();
        expectAgrees(screen, game, result);
        // In a game watched to the end, each run has to be added one at a time by addScore(), not
        // set all at once.
        EXPECT_EQ(screen.runsSeen, result.homeScore + result.awayScore);
        for (const auto& [batter, results] : screen.history) {
            // The first half of the key tells whether he batted in the top, which is the away
            // team's turn, hence the negation.
            const PlayerGameRecord record = result.getSide(!batter.first).getGameRecord(batter.second);
            const auto count = [&results = results](const char* code) { return std::ranges::count(results, code); };
            EXPECT_EQ(count("HIT") + count("2B") + count("3B") + count("HR"), record.batHit);
            // Walks, hit batters and sacrifices are no at-bats: HIT, BB and SO make two.
            EXPECT_EQ(std::ssize(results) - count("BB") - count("HBP") - count("SH") - count("SF"), record.batAb);
        }
        for (const std::string& line : screen.lines) {
            // Counts characters, not bytes: the following bytes of a UTF-8 character begin with
            // the bits 10 and are left out. A Korean syllable has three bytes but counts as one,
            // and a line may have 40.
            EXPECT_LE(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }), 40) << line;
            // Braces or a backtick would be marks of a template left in the text, and two spaces
            // together a gap where a word came out empty.
            EXPECT_EQ(line.find_first_of("{}`"), std::string::npos) << line;
            EXPECT_EQ(line.find("  "), std::string::npos) << line;
        }
        seen.merge(screen.seen);

        size_t cursor = 0;
        for (std::string_view line; !(line = getNextLine(result.replayData, cursor)).empty();) {
            for (const LiveCommand& command : getCommands(line)) codes.insert(command.code);
        }
        // An empty line also ends the loop above. That the cursor stands at the end of the text
        // shows that no blank line cut the reading short.
        EXPECT_EQ(cursor, result.replayData.size());
    });
    for (const char* cut : {"hit",  "double",      "triple",     "homerun",   "walkOff", "strikeOut", "walk",
                            "bunt", "steal",       "doublePlay", "error",     "safe",    "out",       "pitch",
                            "miss", "grounder_SS", "fly_C",      "single_LF", "gap_CF",  "over_RF"}) {
        EXPECT_THAT(seen, Contains(std::string("stillCut_") + cut));
    }
    // The names of skills are gathered in the same set as the views, so both can be looked for
    // here.
    EXPECT_THAT(seen, testing::IsSupersetOf({"liveInning", "effect", "테이블 세터", "위기 탈출"}));
    EXPECT_THAT(codes, testing::IsSupersetOf({"ERR", "HBP", "SBNT", "SBNT-", "STL", "STL-", "PITWP", "CATPB"}));
}

TEST_F(LiveScriptTest, TheClassicViewerEndsWithTheBroadcastsLineScoreAndHasAViewForEveryPlay) {
    UIManager::sharedManager()->loadSync("qorLive", "ui_qorLive.xml");
    UIManager::sharedManager()->setSceneName("qorLive");
    const std::vector<std::string> names = UIManager::sharedManager()->getNames();
    std::set<std::string> played;
    forGames(200, [&](const server::Game& game, const GameResult& result) {
        // Both ways of watching must arrive at the same line score, though they need not play the
        // same views.
        for (const bool highlight : {false, true}) {
            SCOPED_TRACE(highlight ? "highlight" : "score");
            ScoreBoard board;
            played.merge(replayClassic(board, result, highlight));
            expectBoardAgrees(board, game, result);
        }
    });
    EXPECT_THAT(played, testing::IsSupersetOf({"BATTER_HIT", "BATTER_HOMERUN", "MENT_ERROR", "OUT_B1_T", "SB_1"}));
    for (const std::string& name : played) {
        // Names that begin with BATTER are not looked up as views. Anything else that was queued
        // must exist in the layout under its exact name.
        if (!name.starts_with("BATTER")) {
            EXPECT_THAT(names, Contains(name));
        }
    }
    for (const char* view : {"liveLayer", "pitcherVsLayer", "gameOver", "ballCount", "stillCut", "inningAnimation",
                             "pitcherChange", "pitcherAnimation", "batterAnimation"}) {
        EXPECT_THAT(names, Contains(view));
    }
    for (const char* figure : {"pitcher_", "pitcherAnimation_", "ballAnimation_"}) {
        for (const char* arm : {"LO", "LU", "RO", "RU"}) EXPECT_THAT(names, Contains(std::string(figure) + arm));
    }
}

TEST_F(LiveScriptTest, SoDoesOneThatIsSkippedAtAnyMoment) {
    forGames(200, [&](const server::Game& game, const GameResult& result) {
        Screen screen;
        start(screen, result);
        // Breaks off after a random number of steps, so that over the games the skip falls in the
        // middle of lines, of runs and between them.
        screen.watch(Random::below(450));
        engine()->stop();
        // A second stop must do nothing more. A repeated ending would show up in expectAgrees(),
        // which allows exactly one.
        engine()->stop();
        const size_t lines = screen.lines.size();
        // A line or a runner that was under way still reports its end after the skip, and that
        // must not wake the commentary again.
        screen.watch();
        EXPECT_EQ(screen.lines.size(), lines);
        // The stop itself has to bring the score, the counts and the pitchers to their final
        // state, as the rest of the game is not shown.
        expectAgrees(screen, game, result);
    });
}

TEST_F(LiveScriptTest, APauseLetsTheLineEndAndStartsNoOther) {
    forGames(1, [&](const server::Game& game, const GameResult& result) {
        Screen screen;
        start(screen, result);
        // Goes through the whole game line by line. A failure ends the loop too, as a game that is
        // stuck would never reach its ending.
        while (screen.endings.empty() && !HasFailure()) {
            const size_t lines = screen.lines.size();
            // Resuming while a line is still being spoken must not start the next one. Screen
            // would report it as cut off.
            engine()->setPause(true);
            engine()->setPause(false);
            engine()->setPause(true);
            screen.watch();
            EXPECT_EQ(screen.lines.size(), lines);
            engine()->setPause(false);
            // Resuming after the line has ended brings exactly one thing: the next line or the end
            // of the game.
            EXPECT_EQ(screen.lines.size() + screen.endings.size(), lines + 1);
        }
        expectAgrees(screen, game, result);
    });
}

TEST_F(LiveScriptTest, ParticlesSuitTheNameAndTheLastWordSuitsTheViewer) {
    forGames(1, [&](const server::Game&, GameResult& result) {
        // The smallest game that serves: in the top of the ninth a batter comes home, and the
        // visitors win by that one run to nothing.
        result.replayData = "INN(9,U) BAT(1) RUN(0,4,F) SCORE(2,0,1) GAMEOVER()";
        const auto linesOf = [&](const std::string& name, int viewTeamId) {
            result.awayTeam->teamName = name;
            result.viewTeamId = viewTeamId;
            // Enough times to hear each way of putting it.
            return hear(result, 8);
        };
        // The subject particle is 이 after a final consonant and 가 after a vowel. A digit goes by
        // its spoken form: 7 is 칠 and ends in a consonant, 2 is 이 and does not. FC is read 에프씨,
        // which ends in a vowel.
        for (const auto& [name, particle] :
             {std::pair{"곰", "이"}, {"사자", "가"}, {"팀7", "이"}, {"팀2", "가"}, {"FC", "가"}}) {
            EXPECT_THAT(linesOf(name, 0), HasSubstr(fmt::format("{}{} 선취점", name, particle)));
        }
        // The same ending is a narrow loss for the home team's viewer and a shutout win for the
        // visitors'.
        EXPECT_THAT(linesOf("곰", result.homeTeam->teamId), HasSubstr("아쉽게"));
        EXPECT_THAT(linesOf("곰", result.awayTeam->teamId), HasSubstr("영봉승"));
    });
}

// The starters are the ones named as such, whichever way the commentator puts it, and not the closers.
TEST_F(LiveScriptTest, TheOpeningAndTheFirstInningNameTheStarters) {
    forGames(1, [&](const server::Game&, const GameResult& result) {
        const std::string home = PlayerUtils::getName(*result.home.getStartingPitcher());
        const std::string away = PlayerUtils::getName(*result.away.getStartingPitcher());
        // The wording varies from one hearing to the next, so the game is heard often enough for
        // both phrases to occur.
        const std::string heard = hear(result, 16);
        EXPECT_THAT(heard, HasSubstr(away + "의 선발 맞대결"));
        // The home team takes the field in the top of the first, so its starter is the one named
        // on the mound.
        EXPECT_THAT(heard, HasSubstr("마운드에는 선발 " + home + "입니다"));
    });
}

TEST_F(LiveScriptTest, AScriptReachesOnlyALivingBroadcastAndOnlyWithTheRightTypes) {
    // A script that misuses the bridge in each entry point: an unknown name in init(), a table for
    // a number in setPause() and nil for a yes or no in stop(). Only proceed() makes a proper
    // call.
    FileUtils::write(FileUtils::writablePath() + "script/ment.lua", R"(
        function init() live_call("noSuchThing") end
        function proceed() live_call("showStillCut", "cut") end
        function setPause() live_call("setOutCnt", {}) end
        function stop() live_call("setGameover", 9, nil) live_call("setGameover", 9, true) end)");
    ASSERT_TRUE(engine()->loadScripts());
    forGames(1, [&](const server::Game&, const GameResult& result) {
        auto screen = std::make_unique<Screen>();
        start(*screen, result);
        engine()->setPause(true);
        EXPECT_THAT(takeDiagnostics(), Contains(HasSubstr("script error")));
        engine()->stop();
        // The nil arrives as false, and with that the game is over: the second setGameover() no
        // longer reaches the screen.
        EXPECT_THAT(screen->endings, testing::ElementsAre(std::pair(9, false)));

        // Connects the screen again, then destroys it while the engine is still set up with it.
        // The showStillCut() that proceed() makes must find no broadcast instead of calling into
        // freed memory.
        engine()->init(screen.get(), result);
        screen.reset();
        engine()->proceed();
    });
}

TEST_F(LiveScriptTest, OddlyWrittenNumbersAndARecordBeforeAnyBatterEndTheGameAsUsual) {
    forGames(1, [&](const server::Game&, GameResult& result) {
        // Numbers with leading zeros, with letters behind them or far too large, and a hit
        // recorded before any batter has been named. None of it may keep the script from reaching
        // GAMEOVER.
        for (const char* replay : {
                 "INN(1,U) BAT(0012) BRUN(1,F) H()\nBAT(13x) BRUN(2,T) RUN(1,3,F)\n"
                 "BAT(99999999999999999999999) BRUN(1,F) RUN(3,4,F)\nGAMEOVER()",
                 "START()\nHIT(SS,IF_GRO,E) RECORD(HIT)\nINN(1,U) BAT(1) SO() RECORD(SO)\nGAMEOVER()",
                 "INN(1,U) BAT(1) RUN(0,4,F) SCORE(0,0,99999999999999999999999)\nINN(1,D) SCORE(0,0,1e999)\n"
                 "GAMEOVER()",
             }) {
            SCOPED_TRACE(replay);
            result.replayData = replay;
            // Screen would object to these plays, as they do not add up to a game. Bystander just
            // answers, so the one thing tested is that the end comes, and comes once.
            Bystander screen;
            start(screen, result);
            while (screen.step()) continue;
            EXPECT_EQ(screen.endings, 1);
        }
    });
}

// Replays damaged on the way: both viewers come to an end, the broadcast by itself or when it is skipped, and a number
// too large for the screen is no reason for the script to stop short.
TEST_F(LiveScriptTest, ADamagedReplayComesToAnEnd) {
    UIManager::sharedManager()->loadSync("qorLive", "ui_qorLive.xml");
    UIManager::sharedManager()->setSceneName("qorLive");
    std::vector<Damage> damages;
    // One source of damage for each seed. They live outside the games, so each goes on from one
    // game to the next instead of repeating the same damage.
    for (uint64_t seed : Damage::seeds()) damages.emplace_back("replays", seed);
    forGames(6, [&](const server::Game&, GameResult& result) {
        const std::string whole = result.replayData;
        for (Damage& damage : damages) {
            for (int round = 0; round < 25; ++round) {
                Damage::Copy copy = damage.next(whole, 1 + round % 4);
                result.replayData = std::move(copy.bytes);
                // Names the seed, the round and what was done to the text, which is what it takes
                // to find a failing replay again.
                SCOPED_TRACE(fmt::format("seed {}, round {}: {}", damage.seed(), round, copy.how));
                Bystander screen;
                start(screen, result);
                int steps = 0;
                while (steps < 100'000 && screen.step()) ++steps;
                EXPECT_LT(steps, 100'000);
                // The damage may have hit the GAMEOVER itself. The script then runs out of things
                // to wait for without an ending, and a skip has to supply it.
                if (screen.endings == 0) engine()->stop();
                EXPECT_EQ(screen.endings, 1);
                EXPECT_THAT(takeDiagnostics(), testing::IsEmpty());

                ScoreBoard board;
                // Even rounds watch the highlights and odd ones the whole game, so both ways meet
                // damaged text.
                replayClassic(board, result, round % 2 == 0);
                // What the classic viewer cannot read or show, and a script that gave up on the rest.
                EXPECT_THAT(takeDiagnostics(),
                            testing::Each(testing::AnyOf(HasSubstr("getCommand"), HasSubstr("processAniQueue"),
                                                         HasSubstr("script error"))));
                // Each round damages the whole replay afresh, so the damage does not pile up.
                result.replayData = whole;
            }
        }
    });
}

}  // namespace
}  // namespace dugout
