/*
 * Runs small node trees through whole frames and checks draw order, coordinate conversion, timers
 * and actions, scene changes and the lifetime of nodes. Much of what is checked takes effect only
 * as a frame runs, so the tests step with frame(), frames() or seconds() before they look. Weak
 * references show when a node is really gone. The last test needs no engine and checks the
 * viewport's arithmetic alone.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "tests/support/engine/EngineTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using NodeTest = EngineTest;

// Hands drawing and updating to functions that each test sets; both do nothing by default.
struct Probe : Node {
    void draw() override { onDraw(); }
    void update(float) override { onUpdate(); }

    std::function<void()> onDraw = [] {};
    std::function<void()> onUpdate = [] {};
};

// Children below zero are drawn before their parent, the others after it, and equal orders go by
// arrival. Moved to order 1, the node counts as newly arrived there and so follows b.
TEST_F(NodeTest, DrawsByZOrderThenArrivalAroundTheParent) {
    std::string order;
    auto probe = [&](char name) {
        auto* node = construct<Probe>();
        node->onDraw = [&order, name] { order += name; };
        return node;
    };
    Node* parent = add(probe('P'));
    Node* late = probe('a');
    parent->addChild(late, 0);
    parent->addChild(probe('b'), 1);
    parent->addChild(probe('c'), -1);
    parent->addChild(probe('d'), 0);
    frame();
    EXPECT_EQ(std::exchange(order, ""), "cPadb");
    parent->reorderChild(late, 1);
    frame();
    EXPECT_EQ(order, "cPdba");
}

TEST_F(NodeTest, TheTreeMayChangeDuringTheVisit) {
    auto* first = add(construct<Probe>());
    auto* second = add(construct<Probe>());
    const Weak<Node> watched = first;
    second->onDraw = [] { ADD_FAILURE() << "a removed node was drawn"; };
    // The first node removes itself and its sibling while it is being drawn. It must live until
    // its own draw has returned, and the sibling must not be drawn although it was there when the
    // visit began.
    first->onDraw = [&] {
        scene()->removeAllChildren();
        for (int i = 0; i < 100; ++i) add(Node::create());
        EXPECT_TRUE(watched);
    };
    frame();
    EXPECT_FALSE(watched);
    EXPECT_EQ(scene()->getChildrenCount(), 100);
}

// The child is 50 right of the parent's anchor (50, 25). Doubled that is 100, and the clockwise
// quarter turn points it down: (300, 200 - 100).
TEST_F(NodeTest, ConvertsThroughAnchorScaleAndRotation) {
    Node* parent = add(Node::create());
    parent->setContentSize({100, 50});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition({300, 200});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition({100, 25});
    parent->addChild(child);

    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 300, 1e-3);
    EXPECT_NEAR(world.y, 100, 1e-3);
    EXPECT_NEAR(parent->convertToNodeSpace(world).x, 100, 1e-3);
    // Up in the child is to the right in the window, twice as far.
    const Vec2 above = child->convertToWorldSpace({0, 10});
    EXPECT_NEAR(above.x, 320, 1e-3);
    EXPECT_NEAR(above.y, 100, 1e-3);
    // A scale of 0 cannot be inverted, so no point is inside, not even the node's own position.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({300, 200}));
}

TEST_F(NodeTest, OnlyCleanupEndsActionsAndTimers) {
    // The reference keeps the node alive while it has no parent.
    const Ref<Node> node = add(Node::create());
    int ticks = 0;
    node->schedule("tick", 0, [&](float) { ++ticks; });
    node->runAction(DelayTime::create(5.0f));

    // Without cleanup the timer only rests while the node is out of the tree, and goes on once it
    // is back.
    node->removeFromParent(false);
    frames(3);
    EXPECT_EQ(ticks, 0);
    add(node.get());
    frames(2);
    EXPECT_EQ(ticks, 2);

    node->removeFromParent();
    add(node.get());
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

// The update of priority 5 is cancelled by the one before it in the same frame, so it never runs.
// Its timer is separate, still fires once, and comes after the updates.
TEST_F(NodeTest, UpdatesRunByPriorityAndMayUnscheduleEachOther) {
    std::vector<int> order;
    std::map<int, Probe*> probes;
    for (int priority : {5, -100, 0}) {
        probes[priority] = add(construct<Probe>());
        probes[priority]->onUpdate = [&, priority] {
            order.push_back(priority);
            if (priority == 0) probes[5]->unscheduleUpdate();
        };
        probes[priority]->scheduleUpdate(priority);
    }
    probes[5]->scheduleOnce("once", 0, [&] { order.push_back(9); });
    frames(2);
    EXPECT_THAT(order, ElementsAre(-100, 0, 9, -100, 0));
}

TEST_F(NodeTest, TimersKeepTheirIntervalAndStandStillInAPause) {
    int ticks = 0;
    scene()->schedule("tick", 0.5f, [&](float) { ++ticks; });
    seconds(2);
    EXPECT_EQ(ticks, 4);
    director()->pause();
    seconds(2);
    director()->resume();
    // The paused time must not be made up for after resuming.
    frame();
    EXPECT_EQ(ticks, 4);
}

TEST_F(NodeTest, ASceneIsReplacedInTheNextFrame) {
    const Weak<Scene> old = scene();
    Scene* next = Scene::create();
    director()->replaceScene(next);
    EXPECT_EQ(scene(), old.get());
    frame();
    EXPECT_EQ(scene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(old);
}

TEST_F(NodeTest, ACallbackDoesNotOutliveItsTarget) {
    Node* node = Node::create();
    int calls = 0;
    // The callback does not keep its target alive: the node has no parent and is gone after a
    // frame, which turns later calls into nothing.
    const CallFunc callback{node, [&] { ++calls; }};
    callback();
    frame();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback);
}

// The scale is the smaller of 2400 / 960 = 2.5 and 1280 / 640 = 2, which leaves (2400 - 1920) / 2
// = 240 on each side. Window y runs down and world y up, so the top of the window is 640 in the
// world.
TEST(Viewport, CentresTheDesignBetweenBorders) {
    Viewport viewport;
    viewport.setFrameSize({2400, 1280});
    viewport.setDesignResolutionSize({960, 640});
    EXPECT_EQ(viewport.area(), (Rect{240, 0, 1920, 1280}));
    EXPECT_EQ(viewport.windowToWorld({240, 0}), (Vec2{0, 640}));
    EXPECT_EQ(viewport.worldToWindow({960, 0}), (Vec2{2160, 1280}));
}

}  // namespace
}  // namespace dugout
