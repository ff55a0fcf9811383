/*
 * Runs actions on nodes under a stepped clock and checks the order of their steps, their progress
 * and what they leave behind. log() makes a step that appends a letter to marks, so that string
 * records which steps ran and in what order. start() spends the first frame, in which no time
 * passes, so the seconds a test then lets go by count from the action's beginning.
 */
#include "engine/action/Actions.h"
#include "tests/support/engine/EngineTest.h"

namespace dugout {
namespace {

class ActionsTest : public EngineTest {
protected:
    Call* log(char mark) {
        return Call::create({node.get(), [this, mark] { marks += mark; }});
    }

    // Starts the action and runs its first frame, in which no time passes.
    void start(Action* action) {
        node->runAction(action);
        frame();
    }

    Ref<Node> node = add(Node::create());
    std::string marks;
};

TEST_F(ActionsTest, ALongFrameSkipsNoStep) {
    // The null among the steps is passed over and does not end the list.
    start(Sequence::create({log('a'), MoveBy::create(1.0f, Vec2{10, 0}), nullptr,
                            Repeat::create(Sequence::create({MoveBy::create(0.1f, Vec2{0, 5}), log('b')}), 3),
                            Spawn::create({log('c'), ScaleTo::create(1.0f, 2.0f)}), log('d')}));
    seconds(0.5f);
    EXPECT_EQ(marks, "a");
    EXPECT_NEAR(node->getPosition().x, 5, 1e-3);
    // 1.8 seconds of steps are left: 0.5 of the move, three times 0.1, and 1 for the spawn. One
    // frame must run them all in order, ending at x = 10 and y = 3 * 5 = 15.
    skip(60'000);
    frame();
    EXPECT_EQ(marks, "abbbcd");
    EXPECT_EQ(node->getPosition(), (Vec2{10, 15}));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, AStepThatRemovesItsNodeEndsTheSequence) {
    Node* leaving = add(Node::create());
    const Weak<Node> watched = leaving;
    // The lambda holds a bare pointer, so the step adds no reference of its own to the node whose
    // end is checked through watched.
    leaving->runAction(RepeatForever::create(
        Sequence::create({log('a'), Call::create({leaving, [leaving] { leaving->removeFromParent(); }}), log('b')})));
    frames(3);
    EXPECT_EQ(marks, "a");
    EXPECT_FALSE(watched);
}

TEST_F(ActionsTest, CopiesAreIndependentAndAReverseUndoes) {
    // Held by a Ref because it is needed again for reverse() after it has run.
    const Ref<Sequence> there = Sequence::create(
        {Ease::create(MoveBy::create(0.5f, Vec2{40, 0}), Curve::SineOut), RotateBy::create(0.5f, 90.0f)});
    Node* other = add(Node::create());
    other->runAction(there->copy());
    start(there);
    seconds(1);
    EXPECT_EQ(other->getPosition().x, 40);
    start(there->reverse());
    seconds(1);
    EXPECT_EQ(node->getPosition().x, 0);
    EXPECT_EQ(node->getRotation(), 0);
    // Only node ran the reverse, so the copy's node keeps its 90 degrees.
    EXPECT_EQ(other->getRotation(), 90);
}

TEST_F(ActionsTest, EasesBendTheProgress) {
    // Positions out of 100 after a quarter of the time. The first three use the rate 2: 0.25
    // squared is 0.0625, its root is 0.5, and InOut gives half of 0.5 squared, 0.125. SineOut is
    // the sine of 22.5 degrees, 0.3827.
    const std::pair<Curve, float> atAQuarter[] = {{Curve::In, 6.25f},
                                                  {Curve::Out, 50},
                                                  {Curve::InOut, 12.5f},
                                                  {Curve::ExponentialIn, 0.55f},
                                                  {Curve::ExponentialOut, 82.32f},
                                                  {Curve::ExponentialInOut, 1.56f},
                                                  {Curve::SineIn, 7.61f},
                                                  {Curve::SineOut, 38.27f}};
    for (const auto& [curve, expected] : atAQuarter) {
        // MoveTo sets out from where the node stands, which is 100 after the pass before.
        node->setPosition({});
        start(Ease::create(MoveTo::create(1.0f, Vec2{100, 0}), curve, 2.0f));
        seconds(0.25f);
        EXPECT_NEAR(node->getPosition().x, expected, 0.01);
        seconds(0.75f);
        EXPECT_EQ(node->getPosition().x, 100);
    }
}

TEST_F(ActionsTest, RotateToTurnsTheShorterWay) {
    node->setRotation(350);
    start(RotateTo::create(1.0f, 10.0f));
    seconds(0.5f);
    // From 350 to 10 is 20 degrees forward, so halfway is 360, not wrapped to 0. The long way back
    // would pass 180.
    EXPECT_NEAR(node->getRotation(), 360, 1e-2);
}

}  // namespace
}  // namespace dugout
