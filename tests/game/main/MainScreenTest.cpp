/*
 * Drives the status bar, the main screen, the quit and settings popups and the tutorials through
 * the running scene, and reads the results back from labels, the popup count and the fake shell.
 * The tests share the game's state by reference: they change the team, the main info or the clock
 * in place, and the next frame or a newly built view has to pick the change up. Times are
 * milliseconds in the clock and seconds in most periods, hence the many factors of 1000. Nodes
 * without a name of their own are looked up by numeric tag.
 */
#include "controller/main/MainLayerController.h"
#include "kiv/node/ExtLabel.h"
#include "kiv/util/KivUtils.h"
#include "model/MainInfo.h"
#include "model/Tournament.h"
#include "node/StatusBar.h"
#include "popup/QuitConfirm.h"
#include "popup/TutorialPopup.h"
#include "popup/main/SettingPopup.h"
#include "tests/game/main/MainTest.h"

namespace dugout {
namespace {

using testing::HasSubstr;

class StatusBarTest : public MainTest {
protected:
    // The member initializer of `bar` has already run when this body starts, and the base class
    // has logged a team in before that.
    StatusBarTest() {
        bar->setPosition({0, winSize().height});
        scene()->addChild(bar, 10, StatusBar::kSceneTag);
    }

    StatusBar* bar = StatusBar::create();
};

// A fall in AP from 1000 to 400 must change the number without adding an effect, while the later
// change of energy adds exactly one.
TEST_F(StatusBarTest, FollowsTheTeamAndMarksOnlyGains) {
    const Node* effects = find(20052);
    team().ap = 400;
    seconds(1);
    EXPECT_EQ(labelText(20046), "400");
    EXPECT_EQ(effects->getChildrenCount(), 0);

    // The raise ends one millisecond after the current time, so it still counts: 30 + 10 gives the
    // 40 expected as the cap.
    team().energy = {.value = 4, .max = 30, .extendTime = kNow + 1, .extendMax = 10};
    frame();
    EXPECT_EQ(labelText(20042), "4");
    EXPECT_EQ(labelText(20043), "40");
    EXPECT_NE(find<ExtLabel>(20043)->getColor(), find<ExtLabel>(20045)->getColor());
    EXPECT_EQ(effects->getChildrenCount(), 1);
}

// The time left is the period minus the seconds since `refillTime`: 600 - 570 leaves 00:30.
// Minutes do not roll over into hours, so 8000 - 500 = 7500 s reads 125:00, and an overdue refill
// reads 00:00 instead of a negative time.
TEST_F(StatusBarTest, TellsTheTimeToTheNextRefill) {
    for (const auto& [period, elapsed, text] :
         {std::tuple{600, 570, "00:30 남음"}, std::tuple{8000, 500, "125:00 남음"},
          std::tuple{600, 700, "00:00 남음"}}) {
        team().energy = {.max = 30, .period = period, .refillTime = kNow - int64_t{elapsed} * 1000};
        frame();
        tapOn(find(20042));
        frames(3);
        EXPECT_EQ(dynamic_cast<LabelProtocol&>(*find(20048)->getChildren().front()).getString(), text);
    }
    EXPECT_TRUE(find(20050)->isShown());
    EXPECT_FALSE(find(20051)->isShown());
}

TEST_F(StatusBarTest, TheMainJobIsSentOnceAndEndsWithTheBar) {
    answerWith("", 500);
    // While the bar is disabled, a tap on it must not start a job.
    bar->setEnabled(false);
    tap({100, winSize().height - 30});
    EXPECT_FALSE(game()->hasJobs());

    // The second call comes while the first job is still pending and must not send another
    // request.
    MainLayerController::goToMain();
    MainLayerController::goToMain();
    EXPECT_TRUE(game()->hasJobs());
    // The job belongs to the bar and goes with it, although its request is already on the way;
    // `settle` then lets the failed answer arrive with the bar gone.
    bar->removeFromParent();
    EXPECT_FALSE(game()->hasJobs());
    settle();
    EXPECT_EQ(received.size(), 1U);
}

TEST_F(StatusBarTest, ARefreshKeepsTheLocationAndThePlace) {
    Node* navi = build(R"(<qorNavi location="리그"/>)");
    // The refresh happens while the bar is slid out. It must stay above the window's upper edge
    // until it is told to slide down, and still show the location then.
    bar->slideUp();
    seconds(1);
    bar->refresh();
    EXPECT_GE(bar->worldBounds().y, winSize().height);
    bar->slideDown();
    seconds(1);
    EXPECT_TRUE(find(20054)->isShown());
    EXPECT_EQ(bar->worldBounds().y, winSize().height - bar->getHeight());
    navi->removeFromParent();
    EXPECT_EQ(find(20054), nullptr);
}

class MainScreenTest : public MainTest {
protected:
    MainScreenTest() {
        game()->setEventVisible(false);
        // The game gets the same object that the tests hold, so later writes to `info` reach the
        // screen without another call.
        game()->setMainInfo(info);
        shell.setBool("tutorialDisabled", true);
    }

    // Searches the whole subtree and taps a switch only if it is not yet in the wanted state. Tag
    // 2 marks a switch that is off: with `on` true a node tagged 2 is tapped, with `on` false a
    // node with another tag. If no node has the name, nothing happens.
    void setSwitch(Node* node, const std::string& handler, bool on) {
        if (node->getName() == handler && (node->getTag() == 2) == on) tapOn(node);
        for (Node* child : node->getChildren()) setSwitch(child, handler, on);
    }

    // In seconds: applications open `apply` before the first of four rounds.
    struct Timetable {
        int apply, firstApply, secondApply, round, playing;
    };
    // Replaces the tournament with one whose first round starts at `kNow`, so that the tests can
    // give moments as seconds before or after it. `totalEndDate` is 1,000 s after that start,
    // whatever the rounds add up to.
    void scheduleTournament(const Timetable& times) {
        info->tm = std::make_shared<Tournament>(Reply()
                                                    .set("year no startHour firstApplyTime", 1)
                                                    .set("baseDate", kNow)
                                                    .set("totalStartDate", kNow - int64_t{times.apply} * 1000)
                                                    .set("totalEndDate", kNow + 1'000'000)
                                                    .set("firstApplyPeriod", times.firstApply)
                                                    .set("secondApplyTime", times.secondApply)
                                                    .set("roundPeriod", times.round)
                                                    .set("playingPeriod", times.playing)
                                                    .set("maxRoundNo", 4)
                                                    .text("typeName tmTypeCode", "x")
                                                    .text("dateStr", "3월 1일 18시")
                                                    .set("today", "true"));
    }
    // The time of day so many seconds from now.
    static std::string clockAt(int second) { return KivUtils::getClockStr(kNow + int64_t{second} * 1000); }

    std::shared_ptr<MainInfo> info = std::make_shared<MainInfo>(
        Reply()
            .set("leagueInfo ladderInfo tm cafeUrl notice", "null")
            .set("nextSrRefreshTime giftBadgeNum feedBadgeNum friendReqBadgeNum champBadgeNum", 0)
            .set("postingEnabled scoutOptionSale ezoneAvailable instructFinished friendLeagueAvailable", "false"));
};

// 3,725.4 s are 1 h 2 min 5.4 s; this label shows the minutes and seconds within the hour, rounded
// down. It therefore reads 00 : 00 during the whole last second, and disappears only when the time
// is reached.
TEST_F(MainScreenTest, CountsDownToTheNextScoutingReport) {
    info->nextSrRefreshTime = kNow + 3'725'400;
    KivController::showView("mainLayer");
    frames(2);
    EXPECT_EQ(labelText(20003), "02 : 05");
    game()->setTime(info->nextSrRefreshTime - 59'999);
    frame();
    EXPECT_EQ(labelText(20003), "00 : 59");
    for (const int64_t left : {999, 1}) {
        game()->setTime(info->nextSrRefreshTime - left);
        frame();
        EXPECT_EQ(labelText(20003), "00 : 00") << left;
    }
    game()->setTime(info->nextSrRefreshTime);
    frame();
    EXPECT_EQ(find(20003), nullptr);
    EXPECT_THAT(find(20002)->getChildren().front()->getName(), HasSubstr("main_srRefreshTime"));
}

TEST_F(MainScreenTest, NamesTheTournamentsPhaseAndWhenItEnds) {
    // Applications from 1,000 s before the first round; four rounds of 100 s, of which 60 are played.
    scheduleTournament({.apply = 1000, .firstApply = 100, .secondApply = 100, .round = 100, .playing = 60});
    const auto at = clockAt;
    // With rounds of 100 s, second 170 lies in the second round, whose play ended at 160, so the
    // round of 8 is over until 200. Second 310 lies in the fourth round, the final, played until
    // 360. Second 2000 is past `totalEndDate` and still reports REWARD, with no end time.
    for (const auto& [second, status, round, time] : {
             std::tuple{-1001, "FIRST_APPLY_WAIT", "", at(-1000)},
             {-950, "FIRST_APPLY", "", at(-900)},
             {-500, "SECOND_APPLY_WAIT", "", at(-100)},
             {-1, "SECOND_APPLY", "", at(0)},
             {10, "PLAYING", "16", at(60)},
             {170, "ROUND_END", "8", at(200)},
             {310, "PLAYING", "final", at(360)},
             {2000, "REWARD", "", std::string()},
         }) {
        game()->setTime(kNow + int64_t{second} * 1000);
        for (const bool today : {true, false}) {
            // One that began yesterday is still in its phase today.
            info->tm->today = today;
            NodeContext keys;
            // Only the keys are filled in here; no view is needed to read them.
            construct<MainLayerController>()->init(&keys);
            EXPECT_EQ(keys.getStr("tmStatus"), status) << second;
            EXPECT_EQ(keys.getStr("tmRound"), round) << second;
            EXPECT_EQ(keys.getStr("tmTime"), time) << second;
        }
    }
}

TEST_F(MainScreenTest, TheTournamentTileSaysWhatTheTimetableDoes) {
    scheduleTournament({.apply = 600, .firstApply = 240, .secondApply = 300, .round = 300, .playing = 180});
    info->tm->today = false;
    const auto at = clockAt;
    // After play ends, the tile names the stage that has just been settled, not the round just
    // played: at second 200 the first round, played until 180, is over and the last 8 are known.
    // At 500 it is the last 4, and at 800 the finalists.
    for (const auto& [second, text] : {std::pair{-601, std::string("3월 1일 18시 개막")},
                                       {-500, at(-360) + "까지 1차 접수"},
                                       {-330, at(-300) + "부터 2차 접수"},
                                       {-200, at(0) + "까지 2차 접수"},
                                       {10, std::string("16강 진행 중")},
                                       {200, std::string("8강 확정")},
                                       {500, std::string("4강 확정")},
                                       {800, std::string("결승 진출 팀 확정")},
                                       {950, std::string("결승 진행 중")},
                                       {2000, std::string("대회 종료 · 결과 확인")}}) {
        game()->setTime(kNow + int64_t{second} * 1000);
        KivController::showView("mainLayer");
        frames(2);
        EXPECT_THAT(shownText(director()->getRunningScene()), HasSubstr(text)) << second;
    }
}

TEST_F(MainScreenTest, QuittingLeavesAReminderOfFullEnergy) {
    // Two units are missing at 60 s each, and the period starts now, so the notification is due in
    // 120 s.
    team().energy = {.value = 3, .max = 5, .period = 60, .refillTime = kNow};
    QuitConfirm::popup();
    tapText("종료");
    EXPECT_TRUE(director()->hasEnded());
    ASSERT_EQ(shell.notifications.size(), 1U);
    EXPECT_EQ(shell.notifications.begin()->second.seconds, 120);
}

TEST_F(MainScreenTest, SettingsStoreOnlyWhatChanged) {
    // The fixture has stored a value itself, which would spoil the check for an empty map.
    shell.bools.clear();
    shell.keepScreenOn = true;
    SettingPopup::create();
    tapText("확인");
    EXPECT_THAT(shell.bools, testing::IsEmpty());

    Popup* settings = SettingPopup::create();
    setSwitch(settings, "screenBtnHandler", true);
    setSwitch(settings, "srPushHandler", false);
    // The taps change only the popup; nothing reaches the shell before the confirmation.
    EXPECT_THAT(shell.bools, testing::IsEmpty());
    tapText("확인");
    // The push setting is stored inverted, so switching it off stores true, while the screen
    // setting is stored as shown.
    EXPECT_EQ(shell.bools, (std::map<std::string, bool>{{"screenOff", true}, {"srPushDisabled", true}}));
    EXPECT_FALSE(shell.keepScreenOn);
}

using TutorialsTest = MainTest;

TEST_F(TutorialsTest, AStepThatWasSeenPassesTheTourOn) {
    shell.setBool("first", true);
    // The step that waits for "go" is built before the one that announces it, so it is already
    // listening. Since `autoSave` is false, showing it must not mark it as seen.
    build(R"(<qorNewTutorial key="second" target="qor.main_tutorial2" msgShow="go" autoSave="false"/>)");
    build(R"(<qorNewTutorial key="first" target="qor.main_tutorial1" enterShow="true" hideMsg="go"/>)");
    frame();
    EXPECT_EQ(Popup::getPopupCnt(), 1);
    EXPECT_THAT(shownLayout(), HasSubstr("main_tutorial2"));
    EXPECT_FALSE(shell.getBool("second"));
}

TEST_F(TutorialsTest, APageComesBackUntilItIsTickedOff) {
    const std::string pages = R"(<qorTutorial><qorTutorialContent key="a" filename="trade"/>
        <qorTutorialContent key="b" filename="clan"/></qorTutorial>)";
    Node* tutorial = build(pages);
    // The box starts ticked, so this tap clears it for the first page. The second page is closed
    // untouched; when both are built again, only the first returns.
    tapText("다시 보지 않기");
    back();
    waitForText("클랜전");
    back();
    frame();
    tutorial->removeFromParent();

    build(pages);
    EXPECT_THAT(shownText(), HasSubstr("트레이드"));
    back();
    frames(2);
    EXPECT_EQ(Popup::getPopupCnt(), 0);
}

TEST_F(TutorialsTest, TabsTurnThePages) {
    TutorialPopup::create({}, "league", false, {}, true);
    EXPECT_THAT(shownText(), HasSubstr("선발 로테이션"));
    tapText("경기");
    // The old page's text must be gone too, or both pages would be on show at once.
    EXPECT_THAT(shownText(), testing::AllOf(HasSubstr("컨디션"), testing::Not(HasSubstr("선발 로테이션"))));
}

}  // namespace
}  // namespace dugout
