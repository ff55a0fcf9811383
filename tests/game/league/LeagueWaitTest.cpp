#include "node/MenuBar.h"
#include "node/StatusBar.h"
#include "tests/game/main/MainTest.h"

namespace dugout {
namespace {

// A wait that a layout places: it has the window to itself, and asks for the current league once, after the delay.
class LeagueLoadingTest : public MainTest {
protected:
    LeagueLoadingTest() {
        scene()->addChild(statusBar, 10, StatusBar::kSceneTag);
        scene()->addChild(menuBar, 10, MenuBar::kSceneTag);
        ui()->loadXMLFromText("test",
                              R"(<ui><node name="wait"><controller className="LeagueLoadingController"/></node></ui>)",
                              "test.xml");
        answerWith(R"({"time":1000,"resultCode":"NO_SUCH_CODE","errorParams":{}})");
    }

    void showWait(int checkDelay) {
        NodeContext ctx;
        ctx.putInt("checkDelay", checkDelay);
        KivScene::running()->setView(ui()->getNode("test.wait", &ctx));
        frame();
    }

    StatusBar* statusBar = StatusBar::create();
    MenuBar* menuBar = MenuBar::menuBar();
};

TEST_F(LeagueLoadingTest, HidesBothBarsAndAsksOnceAfterTheDelay) {
    showWait(2);
    EXPECT_FALSE(statusBar->isVisible());
    EXPECT_FALSE(menuBar->isVisible());
    seconds(1.5f);
    EXPECT_TRUE(received.empty());
    seconds(1);
    settle();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].path, "/korvath/api/leagues/@current");
    // A refusal without a retry ends the wait: once its popup is closed, it goes back to the main screen, without
    // asking for the league again.
    Popup::hideAll();
    seconds(5);
    settle();
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[1].path, "/korvath/api/main");
}

TEST_F(LeagueLoadingTest, ADelayOfNoneAsksOnTheNextFrameAndLeavingShowsTheBarsAgain) {
    showWait(0);
    frame();
    settle();
    EXPECT_EQ(received.size(), 1U);
    KivScene::running()->setView(Node::create());
    frame();
    EXPECT_TRUE(statusBar->isVisible());
    EXPECT_TRUE(menuBar->isVisible());
}

}  // namespace
}  // namespace dugout
