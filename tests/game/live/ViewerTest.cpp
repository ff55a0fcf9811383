/*
 * Plays a made-up finished game through the live viewers, the summary, the popups and the result
 * screens, and checks what a user would read there. The fixture keeps the game as one Reply; a
 * test edits it, builds a GameResult from it, puts the address of that result into the layout
 * context and opens a view by name. Simulated time then advances through frames and seconds, or
 * the classic viewer is stepped by hand, and the texts of visible labels are read back by tag. The
 * current team, the animation speed, the stored settings and the open popups are shared through
 * singletons, so the order of edits, opening and waiting matters.
 */
#include <filesystem>
#include <fstream>

#include "controller/live/GameSummary.h"
#include "controller/live/LiveController.h"
#include "controller/live/NewLiveController.h"
#include "core/GameContext.h"
#include "core/LiveMentEngine.h"
#include "engine/scene/Protocols.h"
#include "kiv/layer/ScrollLayer.h"
#include "kiv/popup/Popup.h"
#include "kiv/storage/KivUserDefault.h"
#include "model/Team.h"
#include "model/live/GameResult.h"
#include "model/live/ScoreBoard.h"
#include "node/live/RunnerPlayerCard.h"
#include "popup/live/PlayerExpListPopup.h"
#include "tests/support/engine/Damage.h"
#include "tests/support/game/ModelTest.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Node tags in the layouts. The two batter tags are the two batter's boxes, and a box without a
// batter has no children.
constexpr int kBatterRTag = 20219;
constexpr int kBatterLTag = 20220;
constexpr int kRunnersTag = 20221;

// Walks depth first, a parent before its children, so texts come out in child order. A hidden node
// cuts off its whole subtree. Null is accepted, which lets callers pass on a search that found
// nothing.
void collect(Node* node, Texts& texts) {
    if (!node || !node->isVisible()) return;
    const auto* label = dynamic_cast<LabelProtocol*>(node);
    // A single blank counts as no text and is dropped, while an empty string would still be
    // collected.
    if (label && label->getString() != " ") texts.push_back(label->getString());
    for (Node* child : node->getChildren()) collect(child, texts);
}

// A null node and a node without visible text both give an empty list, so an expected empty list
// does not prove that the node exists.
Texts textsOf(Node* node) {
    Texts texts;
    collect(node, texts);
    return texts;
}

// The real layouts around a small, ragged game: each side has one batter, and ids that nobody answers to.
// Home, which is the user's: batter 1, who hits from both sides, starter 2, reliever 3, closer 4.
// Away: batter 11, a right-handed starter 12 and a left-handed reliever 13.
class ViewerTest : public LayoutTest {
protected:
    // The user's team gets id 1, the id of the home team below, and that makes the home side the
    // user's. The layouts have to be loaded before a test asks for a node by name.
    ViewerTest() {
        for (const std::string name : {"qorTitle", "qor", "qorLive"}) ui()->loadSync(name, "ui_" + name + ".xml");
        ui()->setSceneName("qorLive");
        auto team = std::make_shared<Team>();
        team->teamId = 1;
        GameContext::getInstance()->setTeam(team);

        // Names separated by blanks all get the same value. Ids 98 and 99 stand in the fielder,
        // pitcher and starting lists but have no player entry, so code that looks up a player has
        // to cope with finding none.
        game.text("gameType replayData", "FRIEND")
            .text("winStatus", "WIN")
            .set("homeTeam", Reply().set("teamId", 1).text("teamName badgeCode", "HOME").str())
            .set("awayTeam", Reply().set("teamId", 2).text("teamName badgeCode", "AWAY").str())
            .set("homeScore", 4)
            .set("awayScore", 3)
            .list("homePlayers",
                  {player(1).text("battingHand", "S"), player(2, "SP"), player(3, "RP"), player(4, "CP")})
            .list("awayPlayers", {player(11), player(12, "SP"), player(13, "RP").text("throwHand", "L")})
            .set("homeFielderIds", "[1,98]")
            .set("awayFielderIds", "[11]")
            .set("homePitcherIds", "[2,3,99,4]")
            .set("awayPitcherIds", "[12,13]")
            .list("homeStartings",
                  {Reply().text("pos", "C").set("playerId", 1), Reply().text("pos", "LF").set("playerId", 98)})
            .set("awayStartings homeSeasonRecords awaySeasonRecords homeGameRecords awayGameRecords", "[]")
            .set("homeruns stealBases", "[]")
            .set("homeCpId", 4)
            .set("awayCpId momPlayerId winningHitterId", 0)
            .set("showSeasonRecord", "true");
    }

    // Without a role the player is a fielder. Both hands default to right; a caller changes one by
    // setting the field again on the returned Reply, as player 1 does with "S".
    static Reply player(int id, const std::string& role = "") {
        return Reply()
            .set("playerId", id)
            .set("year", 2005)
            .text("name", "P" + std::to_string(id))
            .text("imgPath teamCode playerType state", "N")
            .text("playerCategory", role.empty() ? "FIELDER" : "PITCHER")
            .text("throwHand battingHand pitchingType topDefPos", "R")
            .text("pitPos", role)
            .set("tiredness nativeOverall deckOverall overall upgradeCnt", 0)
            .set("disordered lvUp", "false");
    }

    // All counts start at zero and the credited one is then set again to 1, so the credit has to
    // come last.
    static Reply line(int id, const std::string& credit) {
        return Reply()
            .set("batAb batR batHit batRbi batBb batSo batHr pitIp pitHit pitR pitBb pitK pitHr pitW pitL pitH pitS", 0)
            .set("playerId", id)
            .set(credit, 1);
    }

    // The mark for the next level is fixed at 100 and the bonus for the chosen player at 40; the
    // tests vary the level, the experience held and the experience gained.
    static Reply experience(int id, int lv, int exp, int gameExp) {
        return Reply()
            .set("playerId", id)
            .set("lv", lv)
            .set("exp", exp)
            .set("gameExp", gameExp)
            .set("maxLv", 9)
            .set("nextExp", 100)
            .set("momExp", 40)
            .set("lvUp", "false");
    }

    // With a script that does nothing, so that the test takes its place.
    NewLiveController* openBroadcast() {
        // The stream below does not create directories, so the folder has to exist first. The
        // stream is a temporary that closes at the end of its statement, which puts the script on
        // disk before the engine loads it. Its one working function turns each finished run into a
        // text such as "11 at 3", and that is how tests see a runner arrive.
        std::filesystem::create_directories(FileUtils::writablePath() + "script");
        std::ofstream(FileUtils::writablePath() + "script/live.lua") << R"(
            function init() end; function proceed() end; function setPause() end; function stop() end
            function setRunnerFinished(base, id) live_call("showMent", id .. " at " .. base, 9, "", "", false) end )";
        LiveMentEngine::sharedEngine()->loadFiles("script/live.lua");
        auto result = std::make_shared<GameResult>(game);
        ctx.putPtr("gameResult", &result);
        Node* view = ui()->getNode("newLiveLayer", &ctx);
        KivScene::running()->setView(view);
        // The controller is the view's first child and belongs to the scene tree, so the pointer
        // must not be used after another view has been set.
        return dynamic_cast<NewLiveController*>(view->getChildren().front().get());
    }

    // The classic viewer, which the tests step by hand unless they let the clock run.
    LiveController* openClassic(const std::string& replay) {
        // The replay has to be in the game before the GameResult is built from it on the next
        // line.
        game.text("replayData", replay);
        classicResult = std::make_shared<GameResult>(game);
        ctx.putPtr("gameResult", &classicResult);
        Node* view = ui()->getNode("liveLayer", &ctx);
        KivScene::running()->setView(view);
        frames(1);
        return dynamic_cast<LiveController*>(view->getChildren().front().get());
    }

    // The text of a visible label, else empty.
    std::string label(int tag) {
        const auto* text = dynamic_cast<LabelProtocol*>(find(tag));
        return text && find(tag)->isVisible() ? text->getString() : "";
    }

    // Name of the content node's last child, which is the view added most recently, or empty when
    // there is none. A classic viewer must be open, since the content node is used without a null
    // check.
    std::string playing() {
        const Node* content = find(LiveController::kContentTag);
        return content->getChildrenCount() == 0 ? "" : content->getChildren().back()->getName();
    }

    // A member rather than a local, so the address handed to the context stays good for the whole
    // test while the viewer goes on to later screens.
    std::shared_ptr<GameResult> classicResult;

    // Builds a new summary from the game as it stands at each call, so a test can edit the game
    // between two calls.
    Texts summaryAt(int tag) { return textsOf(NodeUtils::findNode(makeGameSummary(GameResult(game), ctx), tag)); }

    // Edits reach a screen through the next GameResult built from this, so a test has to edit
    // first and build afterwards.
    Reply game;
};

TEST_F(ViewerTest, LineScoreIgnoresInningsOffTheBoardAndLeavesAnUnplayedBottomOpen) {
    NewLiveController* live = openBroadcast();
    // Just inning 2 of these four is on the board, so the home side ends with one run, not four.
    for (const int inning : {0, 13, -5, 2}) live->addScore(inning, false, true);
    live->setScore(1, true, 3);
    live->setScore(99, true, 7);
    // The absurd counts must leave the rows as they are.
    live->showScoreboard(2, true, 1, 3, 2'000'000'000, -1, 9);
    // Here the flag names the side itself, so the error too lands in the away row. "SCORE" adds no
    // run: the away total stays at the 3 set for the first inning.
    for (const char* letter : {"H", "H", "B", "SCORE", "E"}) live->updateScoreboard(1, true, letter, 0);
    // The game ends in the top of the third, so the away side shows "0" there and the home side
    // "-".
    live->setGameover(3, true);
    seconds(1.2f);

    EXPECT_THAT(textsOf(find(20259)), ElementsAre("3", "0", "0"));
    EXPECT_THAT(textsOf(find(20260)), ElementsAre("3", "2", "1", "1"));
    EXPECT_THAT(textsOf(find(20261)), ElementsAre("0", "1", "-"));
    EXPECT_THAT(textsOf(find(20262)), ElementsAre("1", "0", "0", "0"));
}

TEST_F(ViewerTest, SwitchHitterChangesBoxesWithThePitcherAndStrangersAreSkipped) {
    NewLiveController* live = openBroadcast();
    // Bottom half: the home side bats and the pitcher comes from the away side, first of all 12,
    // who is right-handed.
    live->showInning(1, false, "liveInning");
    // Nobody answers to 98, so there is no batter who could become a runner, and the move from
    // base 0 to first must put no card on the field.
    live->showBatter(false, 98, {});
    live->moveRunner(0, 1);
    live->changePitcher(false, 77);
    EXPECT_EQ(find(kRunnersTag)->getChildrenCount(), 0);

    // Four results go in and three labels come out; the first one, the strikeout, is not shown.
    // Against the right-handed 12 the switch hitter stands in the left box.
    live->showBatter(false, 1, {"SO", "HR", "2B", "GO"});
    EXPECT_THAT(textsOf(NodeUtils::findNode(find(kBatterLTag), 20226)), ElementsAre("홈런", "2루타", "땅볼"));
    // Reliever 13 throws left, so the batter has to leave the left box for the right one. The half
    // second lets the change finish.
    live->changePitcher(false, 13);
    seconds(0.5f);
    EXPECT_EQ(find(kBatterLTag)->getChildrenCount(), 0);
    EXPECT_EQ(find(kBatterRTag)->getChildrenCount(), 1);
    EXPECT_THAT(textsOf(find(20240)), Contains("P13"));
}

TEST_F(ViewerTest, RunnersTouchEveryBaseAndNeverGoBack) {
    NewLiveController* live = openBroadcast();
    live->showBatter(true, 11, {});
    // Base 0 is the batter's place. On the way to third the runner has to be at first after 0.8
    // seconds, and the script hears of the arrival at third within two seconds.
    live->moveRunner(0, 3);
    const auto* runner = dynamic_cast<RunnerPlayerCard*>(find(kRunnersTag)->getChildren().front().get());
    seconds(0.8f);
    EXPECT_EQ(runner->getBase(), 1);
    seconds(1.2f);
    EXPECT_THAT(textsOf(find(20238)), Contains("11 at 3"));

    // A move backwards is still reported to the script as finished, while the card stays on third.
    // A script that waits for the report would otherwise hang.
    live->moveRunner(3, 1);
    frames(2);
    EXPECT_THAT(textsOf(find(20238)), Contains("11 at 1"));
    EXPECT_EQ(runner->getBase(), 3);
}

TEST_F(ViewerTest, PausingStoresNothingAndTheFastSettingEndsWithTheBroadcast) {
    // The stored 4 is not taken over as a speed: the broadcast opens at 1, and one tap leads to 2.
    KivUserDefault::sharedUserDefault()->setIntegerForKey("liveAniSpeed", 4);
    openBroadcast();
    EXPECT_EQ(AppContext::sharedContext()->getAniSpeed(), 1);
    tapOn(find(20237));
    EXPECT_EQ(AppContext::sharedContext()->getAniSpeed(), 2);

    // The back key brings up one popup and must leave the stored sound setting alone.
    bus()->publish(MsgId::kBackKey);
    EXPECT_EQ(Popup::getPopupCnt(), 1);
    EXPECT_FALSE(KivUserDefault::sharedUserDefault()->getBoolForKey("effectDisabled"));

    // Removing the view ends the broadcast. The speed shared by the whole app drops back to 1,
    // while the user's choice of 2 stays stored for the next time.
    KivScene::running()->setView(nullptr);
    EXPECT_EQ(AppContext::sharedContext()->getAniSpeed(), 1);
    EXPECT_EQ(KivUserDefault::sharedUserDefault()->getIntegerForKey("liveAniSpeed"), 2);
}

TEST_F(ViewerTest, SummaryCountsThisGameIntoTheSeasonAndATieHasNoDecisions) {
    const auto play = [](int id, const char* half) {
        return Reply().set("playerId", id).set("inning", 7).text("dir", half).set("no", 12).set("run", 2);
    };
    // The season records are empty, so a win here reads as one win and no losses. The entries for
    // 99 and 98 name nobody on the lists and have to vanish from the holds, homers and steals.
    game.list("homeGameRecords", {line(2, "pitW"), line(3, "pitH"), line(99, "pitH"), line(4, "pitS")})
        .list("awayGameRecords", {line(12, "pitH"), line(13, "pitL")})
        .list("homeruns stealBases", {play(11, "U"), play(98, "D"), play(1, "D")});
    EXPECT_THAT(summaryAt(20105), ElementsAre("`05 P2(1승 0패)"));
    EXPECT_THAT(summaryAt(20106), ElementsAre("`05 P13(0승 1패)"));
    EXPECT_THAT(summaryAt(20107), ElementsAre("`05 P4(1세이브)"));
    EXPECT_THAT(summaryAt(20109), ElementsAre("`05 P11(12호,2점,7회초)", "`05 P1(12호,2점,7회말)"));

    // Now the away side wins 5 to 4, so its hold comes first, and the season figures in brackets
    // disappear. The status in the game still says "WIN": the scores decide, not that field.
    game.set("awayScore", 5).set("showSeasonRecord", "false");
    EXPECT_THAT(summaryAt(20108), ElementsAre("`05 P12", "`05 P3"));
    EXPECT_THAT(summaryAt(20110), ElementsAre("`05 P11(7회초)", "`05 P1(7회말)"));

    // At 4 to 4 there is no winning pitcher, and the home side's hold comes first.
    game.set("awayScore", 4);
    EXPECT_THAT(summaryAt(20105), ElementsAre());
    EXPECT_THAT(summaryAt(20108), ElementsAre("`05 P3", "`05 P12"));
}

TEST_F(ViewerTest, ExperienceLevelsUpThoseWhoReachTheMarkAndCallsBackOnce) {
    game.set("momPlayerId", 2)
        .list("playerExps",
              {experience(1, 3, 80, 30), experience(2, 5, 50, 20), experience(3, 7, 50, 20), experience(4, 9, 90, 90)});
    int calls = 0;
    // Opens the popup on the current game, waits until its animation is over, then reads the level
    // in each of the four slots. Older popups are closed at the start rather than at the end, so
    // the new one is still there while it is read.
    const auto levelsAfter = [&] {
        Popup::hideAll();
        Popup* popup =
            PlayerExpListPopup::create(std::make_shared<GameResult>(game), CallFunc::unbound([&] { ++calls; }));
        seconds(4);
        Texts levels;
        for (const int tag : {20309, 20310, 20311, 20312}) {
            collect(NodeUtils::findNode(popup->findNode(tag), 20313), levels);
        }
        return levels;
    };
    // The mark is 100. Player 1 gets 80 + 30 = 110 and rises to 4. Player 2, the chosen one, gets
    // 50 + 20 + 40 = 110 and rises to 6. Player 3 stops at 70 and stays at 7. Player 4 is already
    // at the highest level, 9.
    EXPECT_THAT(levelsAfter(), ElementsAre("4", "6", "7", "9"));
    EXPECT_EQ(calls, 1);

    // After a loss the bonus of 40 is not counted, so player 2 stops at 70 and stays at level 5.
    game.text("winStatus", "LOSE");
    EXPECT_THAT(levelsAfter(), ElementsAre("4", "5", "7", "9"));

    // The flag alone is enough to raise the level, even with no experience gained.
    game.list("playerExps", {experience(1, 3, 0, 0).set("lvUp", "true")});
    EXPECT_THAT(levelsAfter(), ElementsAre("4"));

    // Nobody answers to 77, so no slot is filled, yet the callback still has to come: four
    // openings, four calls.
    game.list("playerExps", {experience(77, 1, 0, 0)});
    EXPECT_THAT(levelsAfter(), ElementsAre());
    EXPECT_EQ(calls, 4) << "without a slot to wait for, it goes on";
}

TEST_F(ViewerTest, RewardViewPaysThePendingTeamAndGoesOnToTheBoxScore) {
    // A copy is changed, so the current team keeps its 0 ap. The update is held back until the
    // reward view has paid it out.
    auto paid = std::make_shared<Team>(*GameContext::getInstance()->getTeam());
    paid->ap = 700;
    GameContext::getInstance()->updateTeam(paid, true);
    auto result = std::make_shared<GameResult>(game);
    auto board = std::make_shared<ScoreBoard>();
    ctx.putPtr("gameResult", &result);
    ctx.putPtr("scoreBoard", &board);
    KivScene::running()->setView(ui()->getNode("gameReward", &ctx));
    EXPECT_EQ(GameContext::getInstance()->getTeam()->ap, 0);
    seconds(2.5f);
    EXPECT_EQ(GameContext::getInstance()->getTeam()->ap, 700);
    EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "gameResultLayer");
    EXPECT_EQ(Popup::getPopupCnt(), 0);
}

TEST_F(ViewerTest, ClassicScoreModeStepsByHalfInningsAndMarksTheBottomThatWasNotPlayed) {
    LiveController* live = openClassic(
        "START()\n"
        "INN(1,U) BAT(11) C(0,0,0) E() B() SCORE(0,0,1) SCORE(0,0,3)\n"
        "INN(1,D) BAT(1) PITCNG(13) H()\n"
        "INN(14,U) BAT(55) PITCNG(77) C(9,-4,99) H()\n"
        "INN(2,U) SCORE(0,0,2)\n"
        "GAMEOVER()\n");
    EXPECT_EQ(label(20059), "");
    // False chooses score mode, in which a step takes in a stretch of the replay at once instead
    // of queuing views.
    live->startLive(false);
    live->processLive();
    EXPECT_EQ(label(20071), "0") << "the start is a step of its own";

    live->processLive();
    EXPECT_EQ(label(20059), "3") << "the last SCORE of a step holds";
    EXPECT_EQ(std::tie(live->getScoreBoard().away.runs, live->getScoreBoard().away.walks), std::tuple(3, 1));
    EXPECT_EQ(live->getScoreBoard().home.errors, 1) << "an error in a top half is the home side's";
    EXPECT_EQ(label(20075), "");

    live->processLive();
    EXPECT_EQ(label(20075), "0");
    EXPECT_THAT(textsOf(find(LiveController::kContentTag)), Contains(testing::HasSubstr("P13")))
        << "a change of pitcher ends the step";
    EXPECT_EQ(live->getScoreBoard().home.hits, 0);

    live->processLive();
    EXPECT_EQ(live->getScoreBoard().home.hits, 1);
    // Four steps are enough for inning 14, the top of the second and the end of the game. Scores
    // within one step replace each other, but innings add up: 3 in the first and 2 in the second
    // make 5.
    for (int step = 0; step < 4; ++step) live->processLive();
    EXPECT_TRUE(live->isGameOver());
    EXPECT_EQ(live->getScoreBoard().away.hits, 1) << "an inning off the board still counts its plays";
    EXPECT_EQ(label(20060), "2");
    // The game ended after the top of the second, so the bottom is marked as not played.
    EXPECT_EQ(label(20076), "-");
    EXPECT_EQ(label(20071), "5");
    EXPECT_THAT(textsOf(find(LiveController::kResultLayerTag)), Contains("승리"));
}

TEST_F(ViewerTest, ClassicHighlightQueuesTheViewsOfEachPlay) {
    // Each play stands beside the views it must queue, in order. The base that a runner is put out
    // at picks the view, as in RUNOUT(0,1,T) and OUT_B1_T. An error after the hit changes the
    // fielding view. RUNOUT(1,2,A), BRUN(7,T) and RUN(2,9,T) queue nothing, which leaves the two
    // views of the strikeout.
    const std::pair<const char*, Texts> cases[] = {
        {"HIT(SS,IF_GRO,E)", {"BATTER_HIT", "GB_SS_1"}},
        {"HIT(SS,IF_GRO,E) ERR(SS) E()", {"BATTER_HIT", "GB_SSE_1", "MENT_ERROR"}},
        {"HIT(SS,IF_GRO,X)", {"BATTER_HIT", "GB_SS_2"}},
        {"HIT(LF,OF_HR,X)", {"BATTER_HOMERUN", "HR_1", "MENT_HOME_RUN"}},
        {"HIT(CF,OF_HIT3,D)", {"BATTER_HIT", "2B_CF_1", "MENT_3BASED_HIT"}},
        {"RUNOUT(1,2,T)", {"OUT_B2_T", "MENT_OUT"}},
        {"RUNOUT(0,1,T)", {"OUT_B1_T", "MENT_OUT"}},
        {"RUNOUT(1,2,A) BRUN(7,T) RUN(2,9,T) SO()", {"BATTER_SO", "MENT_STRIKE_OUT"}},
        {"RUN(2,4,T)", {"SAFE_HOME", "MENT_SAFE"}},
        {"STL()", {"BATTER_STL", "SB_1", "SB_2"}},
    };
    for (const auto& [line, names] : cases) {
        SCOPED_TRACE(line);
        // Each case gets a viewer of its own. The line feed ends the play before the end of the
        // game.
        LiveController* live = openClassic(std::string("INN(1,U) BAT(11) ") + line + "\nGAMEOVER()\n");
        live->startLive(true);
        live->processLive();
        // Compared straight after one step, before the clock can move the queue on. The
        // introductions of the half, pitcher and batter are not part of this list.
        EXPECT_EQ(Texts(live->getAnimations().begin(), live->getAnimations().end()), names);
    }
}

TEST_F(ViewerTest, ClassicHighlightIntroducesTheHalfAndTheBatterAndGoesOnPastAMissingView) {
    // There is no view for a hit to ZZ, so the queue meets a name it cannot show.
    LiveController* live = openClassic("INN(1,U) BAT(11) HIT(ZZ,IF_GRO,X)\nINN(1,D) BAT(1) SO()\nGAMEOVER()\n");
    live->startLive(true);
    seconds(1.3f);
    EXPECT_EQ(playing(), "inningAnimation");
    for (const char* view : {"pitcherAnimation", "batterAnimation"}) {
        live->processLive();
        EXPECT_EQ(playing(), view);
    }
    EXPECT_THAT(textsOf(find(LiveController::kBallCountLayerTag)), Contains("B"));
    live->processLive();
    // The failed view has to be reported, and the batter's view stays up until time moves on.
    expectDiagnostic("processAniQueue");
    EXPECT_EQ(playing(), "batterAnimation");
    seconds(2);
    EXPECT_EQ(playing(), "inningAnimation") << "the bottom half begins without that play";

    // Stopped in mid-play, it lets that play end and shows the rest in score mode.
    live->requestStop();
    seconds(0.3f);
    EXPECT_EQ(playing(), "inningAnimation");
    seconds(3);
    EXPECT_TRUE(live->isGameOver());
    EXPECT_EQ(label(20075), "0");
    EXPECT_THAT(textsOf(find(LiveController::kResultLayerTag)), Contains("승리"));
}

TEST_F(ViewerTest, ClassicGameOverLeadsToABoxScoreWithItsPages) {
    LiveController* live = openClassic("INN(1,U) H()\nINN(1,D) SCORE(0,1,1)\nGAMEOVER()\n");
    live->startLive(false);
    seconds(8);
    EXPECT_TRUE(live->isGameOver());
    // The box score is reached by the clock alone, without a step by hand. The check for null
    // comes before the pager is used.
    auto* pager = dynamic_cast<ScrollLayer*>(find(20098));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->getTotalScreens(), 3);
    EXPECT_THAT(textsOf(find(LiveController::kResultLayerTag)), testing::IsSupersetOf({"1", "0"}));
}

TEST_F(ViewerTest, KeyPlayerResultShowsTheTacticsOfTheirOwnPlayersOnly) {
    // The description holds a backslash and an n rather than a line feed, and the screen still
    // cuts it there into two lines.
    const auto tactic = [](int id, const char* descr) {
        return Reply().set("playerId", id).text("title", "한 방").text("descr", descr).set("canceled", "true").str();
    };
    // Both tactics name player 1, who plays for the home side, so the away one must be left out.
    game.set("homeTactic", tactic(1, "첫 줄\\n둘째 줄")).set("awayTactic", tactic(1, ""));
    auto result = std::make_shared<GameResult>(game);
    ctx.putPtr("gameResult", &result);
    KivScene::running()->setView(ui()->getNode("keyPlayerResult", &ctx));
    EXPECT_EQ(ctx.getStr("homeTacticDescr1"), "첫 줄");
    EXPECT_EQ(ctx.getStr("homeTacticDescr2"), "둘째 줄");
    EXPECT_EQ(std::tuple(ctx.getInt("existHomeTactic"), ctx.getInt("isHomeTacticCanceled")), std::tuple(1, 1));
    EXPECT_FALSE(ctx.containsStr("awayTacticTitle")) << "player 1 is not the visitors'";
    EXPECT_EQ(ctx.getStr("awayTeamName"), "AWAY");

    game.set("awayTactic", tactic(11, ""));
    // The same variable is refilled, so the address already in the context now leads to the new
    // result.
    result = std::make_shared<GameResult>(game);
    KivScene::running()->setView(ui()->getNode("keyPlayerResult", &ctx));
    EXPECT_EQ(ctx.getStr("awayTacticTitle"), "한 방");
    // An empty description sets no line at all, rather than an empty one.
    EXPECT_FALSE(ctx.containsStr("awayTacticDescr1"));
    seconds(4);
    EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "liveLayer");
}

// The real scripts on the real screen. A batter whom the game does not list walks unseen, and the game ends by itself;
// a damaged play-by-play ends in the finish too, by itself and when it is skipped.
TEST_F(ViewerTest, ABroadcastComesToTheFinishWhateverItsReplaySays) {
    ASSERT_TRUE(LiveMentEngine::sharedEngine()->loadScripts());
    const std::string whole =
        "START()\n"
        "INN(1,U) BAT(11) C(1,0,0) C(1,1,0) HIT(CF,OF_HIT1,E) BRUN(1,F) H() RECORD(HIT)\n"
        "BAT(11) C(0,1,0) STL() RUN(1,2,T) C(0,2,0) SO() RECORD(HIT,SO) C(0,0,1)\n"
        "BAT(11) HIT(SS,IF_GRO,E) RUNOUT(0,1,T) RUN(2,3,F) C(0,0,2)\n"
        "BAT(11) HIT(LF,OF_FLY,D) RUNOUT(0,1,A) RUN(3,4,T) SCORE(0,0,1) C(0,0,3)\n"
        "INN(1,D) BAT(1) KEY() BSKILL(한_방) HIT(LF,OF_HR,X) BRUN(4,F) SCORE(1,1,1) H() RECORD(HR)\n"
        "PITCNG(13) BAT(98) C(3,2,0) BB() BRUN(1,F) B()\n"
        "BAT(1) HIT(SS,IF_GRO,E) ERR() E() BRUN(1,T) RUN(1,3,F) RUN(3,4,F) SCORE(1,2,2) C(0,0,0)\n"
        "GAMEOVER()\n";
    // A broadcast counts as running as long as its view is the current one.
    const auto live = [] { return KivScene::running()->getCurrentView()->getName() == "newLiveLayer"; };
    // Watched for five minutes at most, or skipped after `watched` seconds. Whether it ended by itself.
    const auto broadcast = [&](const std::string& replay, int watched = 300) {
        auto result = std::make_shared<GameResult>(game);
        // Set on the finished result, so the shared game keeps its own replay.
        result->replayData = replay;
        ctx.putPtr("gameResult", &result);
        KivScene::running()->setView(ui()->getNode("newLiveLayer", &ctx));
        for (int second = 0; second < watched && live(); ++second) seconds(1);
        // Noted before the stop message goes out, so it tells an end of its own from a skip. The
        // second after that gives the finish time to appear in both cases.
        const bool ended = !live();
        if (!ended) bus()->publish(MsgId::kLiveStop);
        seconds(1);
        return ended;
    };

    EXPECT_TRUE(broadcast(whole));
    EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "gameFinish");

    // Runners that contradict themselves: one moved from a base where the screen has nobody, two on one base.
    const std::vector<std::string> contradictions = {
        "INN(1,U) BAT(11) BRUN(1,T) RUN(1,3,F) C(1,1,0) HIT(CF,OF_HIT1,E) BRUN(1,F) H()\n"
        "BAT(11) HIT(LF,OF_FLY,D) RUNOUT(0,1,A) RUN(3,4,T) SCORE(0,0,1) C(0,0,3)\n",
        "INN(1,U) BAT(11) HIT(CF,OF_HIT1,E) BRUN(1,F) HIT(LF,OF_HR,X) BRUN(4,F) SCORE(1,1,1) H()\n"
        "PITCNG(13) BAT(98) C(3,2,0) BB() BRUN(1,F) B()\n"
        "C(0,1,0) STL() RUN(1,2,T) C(0,2,0) SO() C(0,0,1)\n"
        "BAT(11) HIT(SS,IF_GRO,E) RUNOUT(0,1,T) RUN(2,3,F) C(0,0,2)\n"};
    for (const std::string& replay : contradictions) {
        EXPECT_TRUE(broadcast("START()\n" + replay + "GAMEOVER()\n")) << replay;
        EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "gameFinish") << replay;
        Popup::hideAll();
    }

    for (uint64_t seed : Damage::seeds()) {
        Damage damage("a broadcast's replay", seed);
        for (int round = 0; round < 12; ++round) {
            // The last argument runs 1, 2, 3 while skipping goes by odd and even rounds, so twelve
            // rounds try each amount twice watched to the end and twice skipped.
            const auto [how, replay] = damage.next(whole, 1 + round % 3);
            // Names the seed and the round in a failure message, which is enough to find the
            // damaged replay again.
            SCOPED_TRACE(fmt::format("seed {}, round {}: {}", damage.seed(), round, how));
            // Every other round is skipped after a few seconds; the others end by themselves.
            const bool skipped = round % 2 == 1;
            const bool ended = broadcast(replay, skipped ? 5 : 300);
            // A skipped round may also have ended within its five seconds, so either is accepted;
            // a watched one has to end within its 300.
            EXPECT_TRUE(ended || skipped) << "it stalls";
            EXPECT_EQ(KivScene::running()->getCurrentView()->getName(), "gameFinish");
            Popup::hideAll();
            // Damaged text may be reported along the way. Taking the reports here keeps them out
            // of the next round.
            takeDiagnostics();
        }
    }
}

}  // namespace
}  // namespace dugout
