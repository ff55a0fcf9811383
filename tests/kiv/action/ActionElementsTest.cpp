/*
 * Builds actions from layout markup and checks the state they leave on their target. Two tests let
 * time pass on a built node; the others go through advance(), which defines a one-action set,
 * starts its action on a node and jumps to a given progress without a clock. As advance() reuses
 * one set name, the newest definition counts, and a second call on a node starts from what the
 * first left there.
 */
#include "engine/action/Action.h"
#include "engine/node/LayerColor.h"
#include "kiv/node/AnimationNode.h"
#include "kiv/node/NumberProtocol.h"
#include "kiv/node/WidthRatioProtocol.h"
#include "tests/support/kiv/LayoutTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;

// Whatever an action may want its target to be.
struct Target : Node, LabelProtocol, NumberProtocol, WidthRatioProtocol {
    const std::string& getString() const override { return text; }
    void setString(const std::string& value) override { text = value; }
    int getNumber() const override { return number; }
    void setNumber(int value) override { number = value; }
    float getWidthRatio() const override { return ratio; }
    void setWidthRatio(float value) override { ratio = value; }

    std::string text;
    int number = 100;
    float ratio = 1;
};

class ActionElementsTest : public LayoutTest {
protected:
    // Starts the element's action on `node` and takes it straight to that progress.
    void advance(Node* node, const std::string& element, float progress) {
        define(R"(<actionSet name="set">)" + element + "</actionSet>");
        // Both at(0) and the reference cast throw, so an element that yields no action, or one
        // without a progress, fails the test here.
        auto& action = dynamic_cast<FiniteTimeAction&>(*ui()->getActions("set", &ctx).at(0));
        action.startWithTarget(node);
        action.update(progress);
    }

    static Target* target() { return construct<Target>(); }
};

TEST_F(ActionElementsTest, ActionsComposeAndFollowTheScaleAndSpeed) {
    useResolution(ResType::Half);
    AppContext::sharedContext()->setAniSpeed(2);
    MsgRecorder messages({MsgId::kActionText});
    int calls = 0;
    ctx.putCallFunc("done", CallFunc::unbound([&] { ++calls; }));
    define(R"(<actionSet name="steps"><actMsg string="one"/><actMsg string="two"/></actionSet>)");
    Node* node = build(R"(<node><actSequence>
        <actMoveTo x="100" y="100"/>
        <actEaseOut/>
        <actRepeat times="2"><actMoveBy duration="1" y="10"/></actRepeat>
        <refAction target="steps"/>
        <csEquals><csTrue><actHide/><actVibrate/><actCallFunc callFunc="$done"/></csTrue></csEquals>
        </actSequence></node>)");
    // Two repeats of one second at speed 2 take one second, so the call is still due at 0.9 and
    // made by 1.1. The actEaseOut with nothing inside must not stop the sequence.
    seconds(0.9f);
    EXPECT_EQ(calls, 0);
    seconds(0.2f);
    // At half scale 100 becomes 50, and the two steps of 10 become 5 each and lower y to 40.
    EXPECT_EQ(node->getPosition(), (Vec2{50, 40}));
    EXPECT_THAT(messages.texts, ElementsAre("one", "two"));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(shell.vibrations, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionElementsTest, RepeatWithoutTimesNeverEnds) {
    Node* node = build(R"(<node><actRepeat><actRotateBy duration="0.1" angle="1"/></actRepeat></node>)");
    seconds(3);
    // Three seconds hold 30 turns of 0.1 seconds, one degree each.
    EXPECT_NEAR(node->getRotation(), 30, 0.5);
}

TEST_F(ActionElementsTest, ALabelRollsThroughItsRange) {
    // The number rolls through the range `times` times and then on to `number`. With 0 to 9 that
    // is 2 * 10 + 7 = 27 steps: half way is 13.5, which rounds to 14 and shows 4, or floors to 13
    // and shows 3. A range that ends before it starts leaves the text empty.
    const std::tuple<std::string, float, const char*> cases[] = {
        {R"(end="9" times="2" number="7")", 0, "00"},
        {R"(end="9" times="2" number="7")", 0.5f, "04"},
        {R"(end="9" times="2" number="7" mode="floor")", 0.5f, "03"},
        {R"(start="3" end="9" times="2" number="7")", 1, "07"},
        {R"(start="1" end="0")", 0.5f, ""},
    };
    for (const auto& [attributes, progress, text] : cases) {
        Target* label = target();
        advance(label, R"(<actChangeString format="%02d" )" + attributes + "/>", progress);
        EXPECT_EQ(label->text, text) << attributes;
    }
    advance(target(), R"(<actChangeString format="%s"/>)", 1);
    expectDiagnostic("nothing to fill %s");
}

TEST_F(ActionElementsTest, ValuesMoveOnFromWhatIsShown) {
    Target* node = target();
    advance(node, R"(<actNumberTo number="150"/>)", 0.5f);
    EXPECT_EQ(node->number, 125);
    // A float cannot hold 1999999999 and would give 2000000000, so the end value has to arrive as
    // an integer.
    advance(node, R"(<actNumberTo number="1999999999"/>)", 1);
    EXPECT_EQ(node->number, 1999999999);
    advance(node, R"(<actWidthRatioTo widthRatio="0.5"/>)", 0.5f);
    EXPECT_EQ(node->ratio, 0.75f);
}

TEST_F(ActionElementsTest, EasesFollowTheirCurveOrFallBackToLinear) {
    // Expected x after half the time of a 100 wide move. The logarithm from 1 to 9 is at 5 by
    // then, and ln 5 / ln 9 = 0.7325; ease in gives 0.5 squared. Without attributes the logarithm
    // has no curve and stays linear.
    const std::tuple<std::string, std::string, float> cases[] = {
        {"actEaseFractionOut", R"(rate="4")", 80},
        {"actEaseFractionOut", R"(rate="1")", 50},
        {"actEaseLogOut", R"(start="1" rate="9")", 73.25f},
        {"actEaseLogOut", "", 50},
        {"actEaseIn", R"(rate="2")", 25},
    };
    for (const auto& [tag, attributes, x] : cases) {
        Node* node = target();
        advance(node, "<" + tag + " " + attributes + R"(><actMoveBy duration="1" x="100"/></)" + tag + ">", 0.5f);
        EXPECT_NEAR(node->getPosition().x, x, 0.01) << tag << attributes;
    }
}

TEST_F(ActionElementsTest, ExtendedFadesReachTheWholeSubtree) {
    Node* view = build(R"(<layer><node><rectangle tag="1"/></node></layer>)");
    advance(view, "<actExtFadeOut/>", 0.5f);
    EXPECT_EQ(find<LayerColor>(1)->getOpacity(), 127);
    // Starts from its own 100, not from the 127 left by the fade before: a quarter of the way to
    // 200 is 125.
    advance(view, R"(<actExtFadeTo fromOpacity="100" toOpacity="200"/>)", 0.25f);
    EXPECT_EQ(find<LayerColor>(1)->getOpacity(), 125);
}

TEST_F(ActionElementsTest, MovesToATaggedNodeOfAnotherParent) {
    build(R"(<node x="300" y="200"><node tag="1" x="10"/></node>)");
    build(R"(<node x="50"><node tag="2"/></node>)");
    // An unknown tag leaves the node where it is.
    advance(find(2), R"(<actMoveToTarget targetTag="99"/>)", 1);
    EXPECT_EQ(find(2)->getPosition(), Vec2{});
    // The parents differ, so the target's place must be converted: x becomes 300 + 10 - 50 = 260
    // in the moving node's parent.
    advance(find(2), R"(<actMoveToTarget targetTag="1"/>)", 1);
    EXPECT_EQ(find(2)->worldBounds(), find(1)->worldBounds());
}

TEST_F(ActionElementsTest, NodeAnimationSkipsToTheFrameThatIsDue) {
    auto* node = AnimationNode::create();
    node->setFrames({Node::create(), Node::create(), Node::create(), Node::create()});
    // Progress 0.6 lands on index 2 without passing 1, and 1.0 must stay on the last index, 3, not
    // run past it.
    for (auto [progress, index] : {std::pair{0.0f, 0}, {0.6f, 2}, {1.0f, 3}}) {
        advance(node, "<actNodeAnimate/>", progress);
        EXPECT_THAT(node->getChildren(), ElementsAre(node->getFrames()[index]));
    }
}

}  // namespace
}  // namespace dugout
