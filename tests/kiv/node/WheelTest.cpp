#include "kiv/node/Wheel.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;

// Ten items on a wheel whose centre is at (480, 540).
class WheelTest : public WidgetTest, public WheelDelegate {
protected:
    Wheel* buildWheel(int degreeGap) {
        ctx.putPtr<WheelDelegate>("delegate", this);
        return build<Wheel>(fmt::format(
            R"(<wheel width="960" height="200" xAxisLength="400" degreeGap="{}" handler="$onTap" delegate="$delegate">{}</wheel>)",
            degreeGap, repeat(10, R"(<node tag="{}" width="100" height="100" anchorX="0.5" anchorY="0.5"/>)")));
    }

    // Drags from the centre, where the drag is recognised, by `distance`.
    void turn(float distance) {
        press({distance < 0 ? 510.0f : 450.0f, 540});
        moveTo({480, 540});
        moveTo({480 + distance, 540});
        lift({480 + distance, 540});
    }

    void wheelFinished(Wheel*, Node* center) override { centers.push_back(center->getTag()); }

    std::vector<int> centers;
};

TEST_F(WheelTest, PlacesTheItemsInRangeOnTheRing) {
    Wheel* wheel = buildWheel(30);
    EXPECT_FALSE(find(104));
    const Node* at60 = find(102)->getParent();
    EXPECT_NEAR(at60->getPosition().x, 480 + 0.866f * 400, 0.1f);
    EXPECT_NEAR(at60->getScaleX(), 0.875f, 0.001f);
    EXPECT_EQ(wheel->getChildren().back().get(), find(100)->getParent());

    Node* replacement = Node::create();
    EXPECT_EQ(wheel->changeWheelItem(find(102), replacement), 2);
    EXPECT_EQ(replacement->getParent(), at60);
    EXPECT_EQ(wheel->changeWheelItem(wheel, replacement), -1);
}

TEST_F(WheelTest, SnapsToTheNearestItemAndAtLeastOneStep) {
    buildWheel(30);
    // 391 points are 2.6 steps and 63 are 0.3.
    for (const float distance : {63.0f, -391.0f, 63.0f, -391.0f, -391.0f, -391.0f}) {
        turn(distance);
        seconds(0.4f);
    }
    EXPECT_THAT(centers, ElementsAre(100, 100, 103, 102, 105, 108, 109));
    EXPECT_NEAR(find(109)->worldBounds().center().x, 480, 0.01f);
    EXPECT_TRUE(find(106));
    EXPECT_FALSE(find(105));
}

// A finger that leaves the ring's end has turned the wheel a quarter, three steps of 30 degrees, however far it goes.
TEST_F(WheelTest, ADragPastTheRingsEndTurnsItAQuarter) {
    buildWheel(30);
    press({510, 540});
    moveTo({480, 540});
    moveTo({10, 540});
    EXPECT_NEAR(find(100)->getParent()->getPosition().x, 480 - 400, 0.1f);
    lift({10, 540});
    seconds(0.4f);
    EXPECT_THAT(centers, ElementsAre(100, 103));
    EXPECT_NEAR(find(103)->worldBounds().center().x, 480, 0.01f);
}

TEST_F(WheelTest, OnlyTheCentreOfAWheelAtRestCanBeTapped) {
    buildWheel(30);
    tapOn(find(101));
    turn(-200);
    tap({480, 540});
    EXPECT_TRUE(tapped.empty());
    seconds(0.4f);
    drag({480, 540}, {509, 540}, 1);
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(WheelTest, TurningByItemsSettlesAsADragDoesAndStopsAtTheEnds) {
    Wheel* wheel = buildWheel(30);
    wheel->turn(1);
    // While it settles another turn is not taken.
    wheel->turn(1);
    seconds(0.1f);
    EXPECT_GT(find(101)->worldBounds().center().x, 480.5f);
    seconds(0.3f);
    wheel->turn(-1);
    seconds(0.4f);
    wheel->turn(-1);
    seconds(0.4f);
    wheel->turn(12);
    seconds(0.4f);
    // The first is where it was built; the second turn back, past the first item, is not taken.
    EXPECT_THAT(centers, ElementsAre(100, 101, 100, 109));
    EXPECT_NEAR(find(109)->worldBounds().center().x, 480, 0.01f);
}

TEST_F(WheelTest, WithoutAGapItStaysWhereItIs) {
    const Wheel* wheel = buildWheel(0);
    turn(-200);
    seconds(0.4f);
    EXPECT_EQ(wheel->getCenterIndex(), 0);
}

}  // namespace
}  // namespace dugout
