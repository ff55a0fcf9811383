#include "engine/input/Menu.h"
#include "tests/support/engine/EngineTest.h"

namespace dugout {
namespace {

// Claims every touch and logs its events as its name and a letter.
struct Listener : Layer {
    Listener(char name, std::string& log) : name(name), log(log) {}

    bool onTouchBegan(const Touch&) override {
        note('b');
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        note('m');
        if (steals) Director::sharedDirector()->touches().stealTouch(touch, this);
    }
    void onTouchEnded(const Touch&) override { note('e'); }
    void onTouchCancelled(const Touch&) override { note('c'); }
    void note(char event) { log += {name, event, ' '}; }

    char name;
    std::string& log;
    bool steals = false;
};

class TouchTest : public EngineTest {
protected:
    Listener* listen(char name, int priority, bool swallows) {
        auto* layer = construct<Listener>(name, log);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return add(layer);
    }

    // A 100 x 100 button around the middle of the window.
    MenuItem* button(MenuHandler handler) {
        auto* item = construct<MenuItem>(std::move(handler));
        item->setContentSize({100, 100});
        add(Menu::create())->addChild(item);
        return item;
    }

    static constexpr Vec2 kMiddle{480, 320};
    std::string log;
};

TEST_F(TouchTest, GoesByPriorityThenLatestFirstUntilSwallowed) {
    listen('D', 1, false);
    listen('C', 0, true);
    listen('B', 0, false);
    listen('A', -5, false);
    tap(kMiddle);
    EXPECT_EQ(log, "Ab Bb Cb Ae Be Ce ");
}

TEST_F(TouchTest, AStolenTouchIsCancelledForAllOthers) {
    listen('A', -1, false)->steals = true;
    listen('B', 0, true);
    drag({0, 0}, {0, 20}, 2);
    EXPECT_EQ(log, "Ab Bb Am Bc Am Ae ");
}

TEST_F(TouchTest, AButtonFiresOnlyWhenLiftedOnIt) {
    int clicks = 0;
    MenuItem* item = button({scene(), [&] { ++clicks; }});
    press(kMiddle);
    EXPECT_TRUE(item->isSelected());
    moveTo({0, 0});
    EXPECT_FALSE(item->isSelected());
    lift({0, 0});
    EXPECT_EQ(clicks, 0);

    director()->pause();
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    item->getParent()->setVisible(false);
    tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

// A finger that wanders over the button it pressed leaves it pressed: its label grows once, in its own time.
TEST_F(TouchTest, AButtonPressedStaysPressedWhileTheFingerMovesOnIt) {
    auto* look = construct<Node>();
    look->setContentSize({100, 100});
    auto* item = MenuItemLabel::create(look);
    add(Menu::create())->addChild(item);
    press(kMiddle);
    for (int step = 1; step <= 4; ++step) moveTo(kMiddle + Vec2{static_cast<float>(step), 0});
    EXPECT_TRUE(item->isSelected());
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.2f);
    lift(kMiddle);
}

TEST_F(TouchTest, AHandlerMayRemoveEverything) {
    listen('A', -200, false);
    const Weak<Node> item = button({scene(), [] { scene()->removeAllChildren(); }});
    EXPECT_EQ(director()->touches().probe(kMiddle), NodeList{item.get()});
    tap(kMiddle);
    tap(kMiddle);
    EXPECT_EQ(log, "Ab Ae ");
    EXPECT_FALSE(item);
}

// A finger that went down while a frame was changing the picture is heard of only after that frame: it was aimed at
// what was shown before, so it begins nowhere. A frame that changes nothing lets such a late touch through.
TEST_F(TouchTest, ATouchMadeBeforeTheScreenChangedIsShownBeginsNowhere) {
    listen('A', 0, false);
    frame();
    press(kMiddle, nowMs() - kFrameMs / 2);
    lift(kMiddle);
    EXPECT_EQ(log, "Ab Ae ");

    director()->touches().screenChanged();
    frame();
    press(kMiddle, nowMs() - kFrameMs / 2);
    lift(kMiddle);
    EXPECT_EQ(log, "Ab Ae ");
    tap(kMiddle);
    EXPECT_EQ(log, "Ab Ae Ab Ae ");

    show(Scene::create());
    listen('B', 0, false);
    press(kMiddle, nowMs() - 1);
    lift(kMiddle);
    EXPECT_EQ(log, "Ab Ae Ab Ae ");
}

// The machine's clock set back, by hand or by time sync, leaves the screen that shows as touchable as before.
TEST_F(TouchTest, ATouchAfterTheClockWasSetBackIsHeard) {
    listen('A', 0, false);
    director()->touches().screenChanged();
    frame();
    skip(-60 * 60 * 1000);
    frame();
    tap(kMiddle);
    EXPECT_EQ(log, "Ab Ae ");
}

}  // namespace
}  // namespace dugout
