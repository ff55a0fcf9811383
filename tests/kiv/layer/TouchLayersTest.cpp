/*
 * Sends touches and the back key to layers that compete for them and checks which one reacts. Taps
 * on items land in `tapped` through the $onTap handler, and page changes land in `arrivals`
 * through the scroll delegate. Coordinates are those of a 960 by 640 window with y counted from
 * the bottom, so the cells at the top left are near y = 600. takeTapped() empties the list between
 * steps, while reading `tapped` leaves it as it is.
 */
#include "kiv/layer/GridScrollLayer.h"
#include "kiv/layer/Indicator.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchLayersTest : public WidgetTest, public ScrollLayerDelegate {
protected:
    // Two cells in the window's top left corner.
    Node* buildCells() {
        return build(R"(<touchLayer width="200" height="100" handler="$onTap">
            <node tag="1" width="100" height="100"/><node tag="2" x="100" width="100" height="100"/></touchLayer>)");
    }

    // Three pages of six, six and one.
    GridScrollLayer* buildPages() {
        auto* pages = build<GridScrollLayer>(
            R"(<gridScrollLayer width="960" height="640" row="2" col="3" itemWidth="300" itemHeight="300" handler="$onTap">)" +
            repeat(13, R"(<node tag="{}" width="300" height="300"/>)") + "</gridScrollLayer>");
        pages->setDelegate(this);
        return pages;
    }

    // `travel` counts from where the swipe is recognised.
    void swipe(float travel) {
        // Starts near the edge it moves away from, so that even a travel of -800 stays in the
        // window: 900 - 30 - 800 = 70.
        const float start = travel < 0 ? 900 : 50;
        const float recognised = start + (travel < 0 ? -30.0f : 30.0f);
        press({start, 500});
        // A touch becomes a swipe after 30 units, and these do not move the page.
        moveTo({recognised, 500});
        moveTo({recognised + travel, 500});
        lift({recognised + travel, 500});
        // Lets the page come to rest, so that its arrival is reported before the next swipe.
        seconds(0.5f);
    }

    void scrollLayerScrolledToPageNumber(ScrollLayer*, int page) override { arrivals.push_back(page); }

    static constexpr Vec2 kFirstCell{50, 600};
    static constexpr Vec2 kSecondCell{150, 600};
    std::vector<int> arrivals;
};

TEST_F(TouchLayersTest, ReportsTheChildUnderTheFirstFingerWhereverItLifts) {
    buildCells();
    EXPECT_THAT(director()->touches().probe(kSecondCell), ElementsAre(find(2)));
    press(kFirstCell);
    // A second finger that taps the other cell must change nothing while the first is down.
    director()->touches().touchBegan(7, kSecondCell);
    director()->touches().touchEnded(7, kSecondCell);
    // The cell was chosen when the finger went down, so lifting far outside still reports 1.
    lift({900, 20});
    EXPECT_THAT(takeTapped(), ElementsAre(1));

    find(1)->setVisible(false);
    tap(kFirstCell);
    press(kSecondCell);
    // The pressed child leaves before the finger lifts, so there is nothing left to report.
    find(2)->removeFromParent();
    frame();
    lift(kSecondCell);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(TouchLayersTest, StencilLetsTouchesThroughItsHolesOnly) {
    buildCells();
    // The low priority number puts the stencil before the cells. It covers the whole window, and
    // its child is the hole, from x = 100 to 200.
    Node* stencil = build(R"(<touchStencilLayer priority="-200" width="960" height="640">
        <node x="100" width="100" height="100"/></touchStencilLayer>)");
    tap(kFirstCell);
    tap(kSecondCell);
    EXPECT_THAT(takeTapped(), ElementsAre(2));
    // Hiding an ancestor is enough to switch the stencil off.
    stencil->getParent()->setVisible(false);
    tap(kFirstCell);
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(TouchLayersTest, PagesTurnOnlyAfterALongSwipeAndNeverPastTheEnds) {
    const GridScrollLayer* pages = buildPages();
    ASSERT_EQ(pages->getTotalScreens(), 3);
    // At least 100 units turn a page: -99 stays and -100 turns. Even -800 turns just one, from
    // page 1 to 2. The first and the fifth swipe pull past an end and arrive where they began.
    for (const float travel : {200.0f, -99.0f, -100.0f, -800.0f, -200.0f, 100.0f}) swipe(travel);
    EXPECT_THAT(arrivals, ElementsAre(0, 0, 1, 2, 2, 1));
    EXPECT_EQ(pages->getPosition().x, -960);
    EXPECT_THAT(tapped, IsEmpty());

    // 29 units are one short of a swipe and still count as a tap. Page 1 is showing, whose first
    // item is 100 + 6.
    drag(kFirstCell, kFirstCell + Vec2{29, 0}, 1);
    EXPECT_THAT(tapped, ElementsAre(106));
    // 1440 is exactly one and a half pages, and the tie goes to the lower page.
    EXPECT_EQ(pages->pageNumberForPosition({-1440, 0}), 1);
    // Far past either end, the nearest page is the end's.
    EXPECT_EQ(pages->pageNumberForPosition({-4 * 960, 0}), 2);
    EXPECT_EQ(pages->pageNumberForPosition({960, 0}), 0);
}

// A grid given no rows or columns holds one item a page.
TEST_F(TouchLayersTest, PagesWithoutAGridHoldOneItemEach) {
    const auto* pages =
        build<GridScrollLayer>(R"(<gridScrollLayer width="960" height="640">)" +
                               repeat(3, R"(<node tag="{}" width="300" height="300"/>)") + "</gridScrollLayer>");
    EXPECT_EQ(pages->getTotalScreens(), 3);
}

TEST_F(TouchLayersTest, PagesResistPastTheEndAndJumpBackWhenTheTouchIsCancelled) {
    GridScrollLayer* pages = buildPages();
    pages->setMarginOffset(480);
    director()->touches().touchBegan(7, {100, 500});
    director()->touches().touchMoved(7, {130, 500});
    director()->touches().touchMoved(7, {330, 500});
    // Past the end the page follows at half speed: 200 units of travel move it by 100.
    EXPECT_EQ(pages->getPosition().x, 100);
    director()->touches().touchCancelled(7);
    // No frame has run, so the return is immediate and not animated.
    EXPECT_EQ(pages->getPosition().x, 0);
}

TEST_F(TouchLayersTest, IndicatorBlocksUntilAllWorkHasEndedEvenAfterAStrayEnd) {
    buildCells();
    scene()->addChild(Indicator::node(), 0, Indicator::kTag);
    // The leading end must not count below zero. Otherwise two begins and two ends would cancel
    // out and the block would already be gone.
    for (const int id : {MsgId::kBusyEnd, MsgId::kBusyBegin, MsgId::kBusyBegin, MsgId::kBusyEnd}) bus()->publish(id);
    tap(kFirstCell);
    frames(4);
    EXPECT_THAT(tapped, IsEmpty());
    const Node* spinner = Indicator::sharedIndicator()->getChildren().front();
    EXPECT_TRUE(spinner->isShown());
    EXPECT_GT(spinner->getRotation(), 0);

    bus()->publish(MsgId::kBusyEnd);
    tap(kFirstCell);
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(TouchLayersTest, IndicatorFromALayoutBuildsItsLookEachTime) {
    define(R"(<node name="busy" tag="5"/>)");
    add(UIIndicator::create("busy"));
    for (int round = 0; round < 2; ++round) {
        bus()->publish(MsgId::kBusyBegin);
        EXPECT_TRUE(find(5) && find(5)->isShown());
        bus()->publish(MsgId::kBusyEnd);
        // The look exists only while work is going on, so the second round has to build it again.
        EXPECT_FALSE(find(5));
    }
}

// Gives the back key to the topmost popup, as the game's scenes do.
class BackKeyLayer : public Layer {
public:
    BackKeyLayer() { setKeypadEnabled(true); }
    void keyBackClicked() override {
        // Without a popup the key does nothing.
        if (Popup* top = Popup::getTopMost()) top->onBackBtnClick(nullptr);
    }
};

TEST_F(TouchLayersTest, ConfirmationOverAnAlertTakesTheTouchesAndTheBackKey) {
    buildCells();
    add(construct<BackKeyLayer>());
    const auto popup = [](const char* name, int x, int tag) {
        return fmt::format(
            R"(<layer name="{}" width="960" height="640"><priorityMenu priority="$priority" width="960" height="640">
            <extMenuItem x="{}" y="300" width="100" height="50" tag="{}" handler="$okBtnHandler"/></priorityMenu></layer>)",
            name, x, tag);
    };
    define(popup("alert", 300, 10) + popup("confirm", 500, 20));
    const Popup* alert = UIAlertPopup::popup("alert");
    UIConfirmPopup::popup("confirm", ctx.getHandler("onTap"));

    // With both popups open, the cell and the alert's button are out of reach; only the
    // confirmation's own button reacts.
    tap(kFirstCell);
    tapOn(find(10));
    tapOn(find(20));
    EXPECT_THAT(takeTapped(), ElementsAre(20));
    // Confirming ran the handler but left the popup open.
    EXPECT_EQ(Popup::getPopupCnt(), 2);

    back();
    EXPECT_EQ(Popup::getTopMost(), alert);
    // Closes the alert without reporting a tap, after which the cell can be reached again.
    tapOn(find(10));
    tap(kFirstCell);
    EXPECT_THAT(tapped, ElementsAre(1));
}

}  // namespace
}  // namespace dugout
