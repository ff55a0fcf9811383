/*
 * Runs Lua scripts through the script engines and checks what comes back. The fixture writes a
 * script into the writable folder, loads it by its bare name and then calls its global functions
 * with evaluate(). The first tests do so on a local engine that collects its error messages. The
 * later ones use the shared deck, inventory and trade engines, and load the engine's own script
 * before asking it for anything.
 */
#include <regex>

#include "core/DeckScriptEngine.h"
#include "core/InventoryScriptEngine.h"
#include "core/TradeScriptEngine.h"
#include "model/TeamRoster.h"
#include "tests/support/game/ModelTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Engine : CommonScriptEngine {
    using CommonScriptEngine::evaluate;
    using CommonScriptEngine::registerFunction;

    void showErrorMsg(const std::string& text) override { errors.push_back(text); }

    std::vector<std::string> errors;
};

class ScriptEngineTest : public ModelTest {
protected:
    static void download(const std::string& name, const std::string& text) {
        FileUtils::write(FileUtils::writablePath() + name, text);
    }

    // Overwrites a.lua on each call, so one test can run several scripts in turn on the same
    // engine.
    bool run(const std::string& text) {
        download("a.lua", text);
        return engine.loadFile("a.lua");
    }

    Engine engine;
};

TEST_F(ScriptEngineTest, AHostileScriptReachesNoFileAndLoadsNoCode) {
    // The message matters as much as the failure: dofile('x') would also fail for want of a file,
    // but "a nil value" shows that the name itself is not there.
    for (const char* script : {"io.open('x', 'w')", "os.remove('x')", "require('io')", "package.loadlib('x', 'y')",
                               "debug.getregistry()", "dofile('x')", "loadfile('x')", "loadstring('')", "load(next)"}) {
        EXPECT_FALSE(run(script)) << script;
        EXPECT_THAT(engine.errors.back(), HasSubstr("a nil value")) << script;
    }
    // string.dump stays within reach, so a script can produce bytecode. Written out as a.lua, that
    // bytecode has to be refused at loading.
    ASSERT_TRUE(run("function dump() return string.dump(function() end) end"));
    EXPECT_FALSE(run(engine.evaluate("dump", {}).asString()));
    EXPECT_THAT(engine.errors.back(), HasSubstr("precompiled"));
}

TEST_F(ScriptEngineTest, FilesRunTogetherAndAfreshWhenOneIsUpdated) {
    // The file ends in a comment without a line break. Joined to b.lua as plain text, it would
    // swallow the definition of get().
    download("a.lua", "old = 1 -- the last line");
    download("b.lua", "function get() return old or new end");
    ASSERT_TRUE(engine.loadFiles("a.lua", "b.lua"));

    download("a.lua", "new = 2");
    // a.lua has already changed on disk, but a message that names another file must not reload it,
    // so get() still gives 1.
    MsgManager::getInstance()->publish(ScriptFileReloadMsg(std::set<std::string>{"other.lua"}));
    EXPECT_EQ(engine.evaluate("get", {}).asInt(), 1);
    // The reload needs a new Lua state: if the old globals survived, "old or new" would still give
    // 1. b.lua has to run again too, or get() would be gone.
    MsgManager::getInstance()->publish(ScriptFileReloadMsg(std::set<std::string>{"a.lua"}));
    EXPECT_EQ(engine.evaluate("get", {}).asInt(), 2);
}

TEST_F(ScriptEngineTest, AMissingScriptIsReportedAndTheOthersStillRun) {
    download("b.lua", "function get() return 7 end");
    // A missing file goes to the diagnostics, not to showErrorMsg(), and does not turn the result
    // into false.
    EXPECT_TRUE(engine.loadFiles("missing.lua", "b.lua"));
    EXPECT_THAT(takeDiagnostics(), testing::Contains(HasSubstr("loadScriptFile")));
    EXPECT_EQ(engine.evaluate("get", {}).asInt(), 7);
    EXPECT_THAT(engine.errors, testing::IsEmpty());
}

TEST_F(ScriptEngineTest, ABadArgumentUnwindsTheNativeFunctionAndFailsTheScript) {
    const auto held = std::make_shared<int>();
    engine.registerFunction("native", [&](const auto& argument) {
        // The copy raises the count to 2 while the function runs. If the failing checkInt() left
        // without running destructors, the count would not return to 1.
        const auto copy = held;  // NOLINT(performance-unnecessary-copy-initialization): what unwinding must free
        *copy = argument(0).checkInt();
    });
    // The string '12' passes as the number 12, while the call without an argument fails.
    EXPECT_FALSE(run("native('12') native()"));
    EXPECT_EQ(*held, 12);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(engine.errors, ElementsAre(HasSubstr("a.lua:1: bad argument")));
}

TEST_F(ScriptEngineTest, ResultsOfTheWrongTypeAreNeutral) {
    // Here df is text, mt is beyond the range of int and speed is the table itself. Looking up an
    // absent field through the metatable would call error. Only power is usable.
    download(InventoryScriptEngine::kScript,
             "function getStats() local t = {power = 3, df = 'x', mt = 1e99} t.speed = t return setmetatable(t, "
             "{__index = error}) end");
    ASSERT_TRUE(InventoryScriptEngine::sharedEngine()->loadFile(InventoryScriptEngine::kScript));
    EXPECT_EQ(InventoryScriptEngine::sharedEngine()->getStats({}), Stats{.power = 3});
}

TEST_F(ScriptEngineTest, ADeckRewardsItsMembersWhileThereAreEnough) {
    DeckScriptEngine* decks = DeckScriptEngine::sharedEngine();
    ASSERT_TRUE(decks->loadFile(DeckScriptEngine::kScript));
    TeamRoster team(roster().set("deckYear", 2009).text("deckTeamCode", "kia").text("deckGrade", "C"));
    // The base is 7 * 70 = 490, and five members of the deck add 2 each, which makes 500.
    EXPECT_EQ(team.getPureOverall(), 7 * 70 + 5 * 2);
    EXPECT_EQ(team.getPlayer(3)->deckBufStat, 0) << "of another year";
    // Once, though every player of the team is of its year and club.
    EXPECT_THAT(decks->getAvailableDecks(team, team.deck).usable, testing::Contains(team.deck).Times(1));
    EXPECT_THAT(decks->getDeckCondStr(team.deck), HasSubstr("4명"));

    // Two members move to another year, which leaves three where the deck needs four, so the whole
    // bonus goes.
    for (int id : {1, 2}) team.updatePlayer(std::make_shared<TeamPlayer>(fielder(id).set("year", 2000)));
    EXPECT_EQ(team.getPureOverall(), 7 * 70);
    EXPECT_THAT(decks->getAvailableDecks(team, team.deck).lacking, testing::Contains(team.deck));
}

// What each grade of each kind of deck asks of the first team, as its condition says, and the bonus it gives.
TEST_F(ScriptEngineTest, EveryGradeOfADeckNeedsMorePlayersAndGivesMore) {
    DeckScriptEngine* decks = DeckScriptEngine::sharedEngine();
    ASSERT_TRUE(decks->loadFile(DeckScriptEngine::kScript));
    // Anchored at the end, so that a number earlier in the condition is not taken for the count.
    const std::regex needed(R"((\d+)명 이상$)");
    const auto terms = [&](int year, const std::string& teamCode) {
        std::string summary;
        for (const char* grade : {"C", "B", "A", "S"}) {
            Deck deck;
            deck.year = year;
            deck.teamCode = teamCode;
            deck.grade = grade;
            // Fills in deck.stat, which the summary reads below.
            decks->setDeckInfo(deck);
            std::smatch match;
            // Kept in a variable because the match points into this string.
            const std::string condition = decks->getDeckCondStr(deck);
            EXPECT_TRUE(std::regex_search(condition, match, needed)) << condition;
            summary += fmt::format("{} {}+{} ", grade, match.str(1), deck.stat);
        }
        return summary;
    };
    // "C 6+1" means that grade C needs six players and gives 1. Year 0 or an empty club leaves
    // that condition out.
    EXPECT_EQ(terms(0, "kia"), "C 6+1 B 10+2 A 14+3 S 18+4 ");
    EXPECT_EQ(terms(2009, ""), "C 5+1 B 9+2 A 13+3 S 17+5 ");
    EXPECT_EQ(terms(2009, "kia"), "C 4+2 B 8+3 A 12+5 S 16+7 ");
    EXPECT_EQ(terms(0, ""), "C 4+1 B 8+2 A 12+3 S 16+4 ");
}

TEST_F(ScriptEngineTest, EquipmentAddsByTier) {
    ASSERT_TRUE(InventoryScriptEngine::sharedEngine()->loadFile(InventoryScriptEngine::kScript));
    EXPECT_EQ(InventoryScriptEngine::sharedEngine()->getStats({"BAT_2", "CAP_1", "ENERGY", "HAT_1", "GLOVE_9"}),
              (Stats{.power = 2, .battingEye = 1, .control = 1, .oslg = 2}));
}

TEST_F(ScriptEngineTest, OfferingOrPayingMoreImprovesATrade) {
    TradeScriptEngine* trades = TradeScriptEngine::sharedEngine();
    ASSERT_TRUE(trades->loadFile(TradeScriptEngine::kScript));
    const auto card = std::make_shared<TeamPlayer>(fielder(1));
    const auto monster = std::make_shared<TeamPlayer>(fielder(2).text("playerType", "M"));

    // A single card gives no chance at all, even with both flags set.
    EXPECT_EQ(trades->getProb({card}, true, true), TradeProb{});
    // The same card twice counts as two, so the comparisons below differ in one thing at a time.
    const TradeProb plain = trades->getProb({card, card}, false, false);
    EXPECT_LT(plain.minOverall, plain.maxOverall);
    EXPECT_EQ(plain.monsterProb, 0);
    EXPECT_GT(trades->getProb({card, card, card}, false, false).minOverall, plain.minOverall);
    EXPECT_GT(trades->getProb({card, card}, true, false).specialProb, plain.specialProb);
    EXPECT_GT(trades->getProb({card, monster}, false, false).monsterProb, 0);
}

}  // namespace
}  // namespace dugout
