/*
 * Drives popups through taps and back clicks to pin down how open ones share orders, the backdrop
 * and touches. The fixture defines one dialog layout, used by the alert and the confirmation
 * alike, whose priority and handlers are read from the context. Handlers made by logging append to
 * events, so its entries tell which button was reached and in what order.
 */
#include "kiv/popup/Popup.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;

class PopupTest : public LayoutTest {
protected:
    static constexpr int kOkTag = 1;
    static constexpr int kCancelTag = 2;

    PopupTest() {
        // The tags must agree with kOkTag and kCancelTag, by which the tests find the buttons.
        define(R"(<layer name="dialog" width="@winWidth" height="@winHeight">
            <priorityMenu priority="$priority" width="@winWidth" height="@winHeight">
              <menuItemImage tag="1" x="300" width="90" height="50" handler="$okBtnHandler"/>
              <menuItemImage tag="2" x="500" width="90" height="50" handler="$cancelBtnHandler"/>
            </priorityMenu></layer>)");
    }

    MenuHandler logging(const std::string& event) {
        return MenuHandler::unbound([this, event](Node*) { events.push_back(event); });
    }

    // Relies on the backdrop being the first child, ahead of the contents.
    static bool showsBackdrop(const Popup* popup) { return popup->getChildren().front()->isVisible(); }

    std::vector<std::string> events;
};

TEST_F(PopupTest, OrdersAreTakenPerBandAndReused) {
    Popup* first = Popup::create(false);
    Popup* high = Popup::create(false, 7, Popup::kHighBand | Popup::kKept);
    Popup* second = Popup::create(false);
    // In the normal band each order lowers the priority by 5: order 1 gives -135, order 2 gives
    // -140. The high popup made in between uses up no order of that band.
    EXPECT_THAT((std::vector{first->getTouchPriority(), high->getTouchPriority(), second->getTouchPriority()}),
                ElementsAre(-135, -230, -140));
    EXPECT_EQ(Popup::create(false, 7, Popup::kUnique), nullptr);
    // Order 2 is still held, so getting 1 next shows that a freed order is filled again.
    first->hide();
    EXPECT_EQ(Popup::create(false)->getOrder(), 1);
    Popup::hideAll();
    EXPECT_EQ(Popup::getPopupCnt(), 1);
    EXPECT_EQ(Popup::getTopMost(), high);
}

TEST_F(PopupTest, OnlyTheTopmostBackdropShows) {
    Popup* lower = Popup::create(true);
    Popup* upper = Popup::create(true);
    // Has no backdrop of its own, so the one below must go on showing.
    Popup::create(false);
    upper->applyLayout("dialog");
    upper->removeContents();
    EXPECT_EQ(upper->getChildrenCount(), 1);
    EXPECT_FALSE(showsBackdrop(lower));
    EXPECT_TRUE(showsBackdrop(upper));
    upper->hide();
    EXPECT_TRUE(showsBackdrop(lower));
}

TEST_F(PopupTest, TouchesReachTheViewOnlyThroughAPassThroughPopup) {
    ctx.putHandler("onTap", logging("view"));
    Node* button = build(R"(<menu><menuItemImage width="90" height="50" handler="$onTap"/></menu>)")->getChildren()[0];
    Popup::create(false, 0, Popup::kTouchPassThrough);
    Popup::create(false, 0, Popup::kCloseOnBack);
    tapOn(button);
    EXPECT_TRUE(events.empty());
    // The first back closes the upper popup; the second goes to the pass-through one, which lacks
    // kCloseOnBack and stays.
    for (int i = 0; i < 2; ++i) Popup::getTopMost()->onBackBtnClick(nullptr);
    EXPECT_EQ(Popup::getPopupCnt(), 1);
    tapOn(button);
    EXPECT_THAT(events, ElementsAre("view"));
}

TEST_F(PopupTest, AConfirmationOverAnAlertTakesTheTouches) {
    Popup* alert = UIAlertPopup::popup("dialog");
    Popup* confirm = UIConfirmPopup::popup("dialog", logging("ok"), nullptr, logging("cancel"));
    tapOn(confirm->findNode(kOkTag));
    // OK ran its handler but left the confirmation open; cancel is what closes it.
    EXPECT_EQ(Popup::getPopupCnt(), 2);
    tapOn(confirm->findNode(kCancelTag));
    EXPECT_THAT(events, ElementsAre("ok", "cancel"));
    tapOn(alert->findNode(kOkTag));
    EXPECT_EQ(Popup::getPopupCnt(), 0);
}

TEST_F(PopupTest, BackIsOkToAnAlertAndCancelToAConfirmation) {
    MsgRecorder messages({MsgId::kRetry});
    UIAlertPopup::create("dialog", MsgId::kRetry)->onBackBtnClick(nullptr);
    UIAlertPopup::create("dialog", logging("alert"))->onBackBtnClick(nullptr);
    UIConfirmPopup::popup("dialog", logging("ok"), nullptr, logging("cancel"))->onBackBtnClick(nullptr);
    // The handlers ran at once, but a message is delivered only with the next frame.
    EXPECT_TRUE(messages.ids.empty());
    frame();
    EXPECT_THAT(messages.ids, ElementsAre(MsgId::kRetry));
    EXPECT_THAT(events, ElementsAre("alert", "cancel"));
    EXPECT_EQ(Popup::getPopupCnt(), 2);
}

TEST_F(PopupTest, TheOnScreenBackButtonIsReachedOverAPopup) {
    MsgRecorder messages({MsgId::kVirtualBackBtn});
    tap({40, 100});
    EXPECT_TRUE(messages.ids.empty());
    AppContext::sharedContext()->setVirtualBackBtnEnabled(true);
    show(KivScene::create());
    Popup::create(true, 0, Popup::kHighBand);
    tap({40, 100});
    EXPECT_EQ(messages.ids.size(), 1u);
}

}  // namespace
}  // namespace dugout
