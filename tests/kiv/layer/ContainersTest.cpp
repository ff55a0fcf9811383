/*
 * Builds container nodes from markup and compares their own size and their children's places with
 * sums done by hand. Layouts count from the top while node positions count from the bottom, so the
 * expected y values are measured up from the container's lower edge. The last two tests cover
 * containers that show one child at a time and keep the others detached.
 */
#include "kiv/layer/GridTouchLayer.h"
#include "kiv/layer/HorizontalLayer.h"
#include "kiv/layer/KivLayerMultiplex.h"
#include "kiv/node/AnimationNode.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using ContainersTest = WidgetTest;

TEST_F(ContainersTest, FlowAndRowPlaceTheirChildren) {
    const Node* flow = build(R"(<flowLayer width="80" paddingTop="5" paddingLeft="3" gapY="4">
        <node tag="1" height="10"/><node tag="2" height="20"/></flowLayer>)");
    // The top padding also applies at the bottom: 5 + 10 + 4 + 20 + 5 = 44. The first child then
    // sits at 44 - 5 - 10 = 29 and the second at 29 - 4 - 20 = 5.
    EXPECT_EQ(flow->getContentSize(), (Size{80, 44}));
    EXPECT_EQ(find(1)->boundingBox(), (Rect{3, 29, 0, 10}));
    EXPECT_EQ(find(2)->boundingBox(), (Rect{3, 5, 0, 20}));

    const auto* row = build<HorizontalLayer>(
        R"(<horizontalLayer height="20" paddingLeft="10" paddingTop="4" gapX="5" autoResize="true">
        <node tag="3" width="30"/><node width="40"/><node tag="4" width="50"/></horizontalLayer>)");
    // Children 120 wide and two gaps of 5 make 130 inside, and the left padding counts on both
    // sides. The row fills from the right: the first child ends at 140, the last starts at 10.
    EXPECT_EQ(row->getWidth(), 150);
    EXPECT_EQ(row->getInnerSize().width, 130);
    EXPECT_EQ(find(3)->boundingBox().maxX(), 140);
    EXPECT_EQ(find(4)->boundingBox().x, 10);
    // Centred in the height below the top's padding.
    EXPECT_EQ(find(3)->getPosition().y, 8);
}

TEST_F(ContainersTest, EveryGridFollowsTheSameRule) {
    for (const char* element : {"gridLayer", "gridTouchLayer", "gridPriorityMenu"}) {
        const Node* grid =
            build(fmt::format(R"(<{0} col="3" itemWidth="50" itemHeight="40" paddingLeft="5" paddingTop="5"
            gapX="2" gapY="2" autoResize="true">{1}</{0}>)",
                              element, repeat(7, R"(<extMenuItem tag="{}"/>)")));
        // Seven items in three columns need three rows: 5 + 3 * 50 + 2 * 2 + 5 = 164 wide and 5 +
        // 3 * 40 + 2 * 2 + 5 = 134 high. Positions are cell centres, so item 102, third in the top
        // row, is at x = 5 + 2 * 52 + 25 = 134.
        EXPECT_EQ(grid->getContentSize(), (Size{164, 134})) << element;
        EXPECT_EQ(grid->getChildByTag(102)->getPosition(), (Vec2{134, 109})) << element;
        EXPECT_EQ(grid->getChildByTag(106)->getPosition(), (Vec2{30, 25})) << element;
    }
    // Without `col` there is one column, so two rows of 10.
    EXPECT_EQ(build(R"(<gridLayer itemHeight="10" autoResize="true"><node/><node/></gridLayer>)")->getHeight(), 20);

    auto* empty =
        build<GridTouchLayer>(R"(<gridTouchLayer col="1" paddingTop="10" autoResize="true" collapsing="true"/>)");
    empty->addNodes({});
    // With no items just the top padding remains, counted once.
    EXPECT_EQ(empty->getHeight(), 10);
}

TEST_F(ContainersTest, ScaleNodeFitsCoversOrStretches) {
    // The child is 200 by 100. Fitting takes the smaller of 0.5 and 1, covering the larger, and
    // stretching uses one for each axis. Without a size there is nothing to fit, so the scale
    // stays 1.
    const std::pair<const char*, Vec2> cases[] = {
        {R"(width="100" height="100")", {0.5f, 0.5f}},
        {R"(width="100" height="100" showAll="false")", {1, 1}},
        {R"(width="100" height="100" fixedRatio="false")", {0.5f, 1}},
        {"", {1, 1}},
    };
    for (const auto& [attributes, scale] : cases) {
        const Node* node =
            build(fmt::format(R"(<scaleNode {}><node width="200" height="100"/></scaleNode>)", attributes));
        const Node* child = node->getChildren().front();
        EXPECT_EQ((Vec2{child->getScaleX(), child->getScaleY()}), scale) << attributes;
        EXPECT_EQ(child->boundingBox().center(), node->bounds().center()) << attributes;
    }
}

TEST_F(ContainersTest, AnimationNodeShowsOneFrame) {
    auto* node = build<AnimationNode>(R"(<animationNode><node tag="1"/><node tag="2"/></animationNode>)");
    EXPECT_EQ(node->getChildrenCount(), 0);
    node->setDisplayFrame(0);
    node->setDisplayFrame(1);
    EXPECT_FALSE(find(1));
    EXPECT_TRUE(find(2));
    // An index past the last frame shows nothing.
    node->setDisplayFrame(2);
    EXPECT_EQ(node->getChildrenCount(), 0);
}

TEST_F(ContainersTest, MultiplexKeepsTheTimersOfAHiddenLayer) {
    auto* multiplex = add(KivLayerMultiplex::layer());
    Node* first = Layer::create();
    Node* second = Layer::create();
    multiplex->putLayer(1, first);
    multiplex->putLayer(2, second);
    first->schedule("timer", 1, [](float) {});
    multiplex->switchTo(1);
    multiplex->switchTo(second);
    // An unknown key leaves the second layer in place.
    multiplex->switchTo(9);
    frame();
    EXPECT_FALSE(first->isRunning());
    // Hiding stops the layer but must not clean it up, or its timer would be lost.
    EXPECT_TRUE(first->isScheduled("timer"));
    EXPECT_TRUE(second->isRunning());
}

}  // namespace
}  // namespace dugout
