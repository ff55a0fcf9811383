/*
 * Checks the small widgets that turn numbers, photos, emblems and tables into nodes. Most are
 * built from a line of layout text, the way the game's layouts describe them, and then judged by
 * their points, bounds, texts or frames. Many cases feed values outside the expected range, such
 * as a maximum of 0, too many points or an unknown badge, and expect a clamped or substitute
 * result.
 */
#include "kiv/util/Fonts.h"
#include "model/Team.h"
#include "node/BadgeSprite.h"
#include "node/OverallLabel.h"
#include "node/PageControl.h"
#include "node/PersonPhoto.h"
#include "node/PointGraph.h"
#include "node/RealTeamLogo.h"
#include "node/StatGraph.h"
#include "node/StatLabel.h"
#include "node/TableView.h"
#include "tests/game/node/CardTest.h"

namespace dugout {
namespace {

using testing::Each;
using testing::ElementsAre;

using GameWidgetTest = CardTest;

// Matches anything with x and y to within 0.1, so that expected points can be written with rounded
// decimals.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - static_cast<float>(x)) < 0.1f && std::abs(arg.y - static_cast<float>(y)) < 0.1f;
}

TEST_F(GameWidgetTest, NumbersKeepTwoDigitsAndTakeTheirBandsColour) {
    const auto overall = [](int value, bool showAll) {
        return texts(OverallBMLabel::create(value, {40, 40}, {}, 1, showAll)).at(0);
    };
    // Without showAll just the last two digits remain, 105 becoming "05". Smaller numbers are
    // padded to two digits in either case.
    EXPECT_EQ(overall(105, false), "05");
    EXPECT_EQ(overall(105, true), "105");
    EXPECT_EQ(overall(7, true), "07");

    // The last argument is the colour for numbers below the first band: 69 keeps it, 70 does not.
    // The pairs 69/70 and 109/110 pin the band edges.
    const auto color = [](int stat) { return StatLabel::create(stat, kBoldFont, 14, kBlack)->getColor(); };
    EXPECT_EQ(color(69), kBlack);
    EXPECT_EQ(color(70), (Color3{249, 227, 113}));
    EXPECT_EQ(color(109), (Color3{186, 100, 255}));
    EXPECT_EQ(color(110), (Color3{238, 76, 206}));
}

TEST_F(GameWidgetTest, ThePentagonRunsClockwiseAndStaysInsideItsNode) {
    auto* graph = build<StatGraph>(R"(<statGraph width="200" height="200" maxStat="100"/>)");
    // The centre is (100, 100) and the radius 100; the first corner points up and each next one
    // lies 72 degrees further clockwise. A stat of 50 reaches half way: 100 + 50 * sin 72 = 147.55
    // and 100 + 50 * cos 72 = 115.45. The 150 is cut to the maximum and the -20 to 0, the centre.
    graph->setStats({100, 50, 0, 150, -20});
    EXPECT_THAT(graph->getVertices(),
                ElementsAre(IsAt(100, 200), IsAt(147.55, 115.45), IsAt(100, 100), IsAt(41.2, 19.1), IsAt(100, 100)));

    // With a maximum of 0 there is nothing to divide by, so each corner falls on the centre.
    graph = build<StatGraph>(R"(<statGraph width="200" height="200" maxStat="0"/>)");
    graph->setStats({});
    EXPECT_THAT(graph->getVertices(), Each(IsAt(100, 100)));
}

TEST_F(GameWidgetTest, TheLineGraphClampsItsValuesTheirCountAndAnEmptyRange) {
    auto* graph = build<PointGraph>(R"(<qorPointGraph width="60" height="100"/>)");
    // Values run from 500 at the bottom to 3000 at the top, so 1750 gives 50 and 1000 gives 500 /
    // 2500 * 100 = 20. The graph has seven places, 60 / 6 = 10 apart, and drops the last two of
    // the nine values.
    graph->setPoints(std::array{0, 500, 1750, 3000, 4000, 100, 1000, 2000, 2000});
    EXPECT_THAT(graph->getPoints(), ElementsAre(IsAt(0, 0), IsAt(10, 0), IsAt(20, 50), IsAt(30, 100), IsAt(40, 100),
                                                IsAt(50, 0), IsAt(60, 20)));
    // Makes the range empty, which must put the point at the bottom instead of dividing by 0.
    graph->setMaxY(graph->getMinY());
    graph->setPoints(std::array{500});
    EXPECT_THAT(graph->getPoints(), ElementsAre(IsAt(0, 0)));
}

TEST_F(GameWidgetTest, AtHalfScaleTheGraphsKeepTheirLineWidthsAndAStatNumberHalves) {
    useResolution(ResType::Half);
    EXPECT_FLOAT_EQ(build<StatGraph>(R"(<statGraph width="100" height="100" borderWidth="3"/>)")->getBorderWidth(), 3);
    EXPECT_FLOAT_EQ(build<PointGraph>(R"(<qorPointGraph width="60" height="100" lineWidth="3"/>)")->getLineWidth(), 3);
    EXPECT_FLOAT_EQ(build<LabelTTF>(R"(<statLabel stat="70" fontSize="20"/>)")->getFontSize(), 10);
}

TEST_F(GameWidgetTest, AMissingPhotoShowsThePlaceholder) {
    // A path that names an image not yet on disk counts as missing too, not just "null" and the
    // empty path.
    for (const char* path : {"null", "", "photo/later.png"}) {
        player.imgPath = path;
        EXPECT_TRUE(showsFrame(PersonPhoto::create(&player, {90, 90}, {}), "card/no_fielder.png")) << path;
        EXPECT_TRUE(showsFrame(PlayerPhoto::node(&player), "roster/noplayer_kia.png")) << path;
    }
    // The path still holds the loop's last value, photo/later.png, so the file that was missing a
    // moment ago now exists.
    download(player.imgPath);
    Node* photo = PersonPhoto::create(&player, {90, 90}, {0, 0, 200, 100});
    // The cut-out of 200 x 100 keeps its proportions within 90 x 90: the width fills and the
    // height becomes 45.
    EXPECT_EQ(shown<Sprite>(photo).at(0)->boundingBox().size(), (Size{90, 45}));
}

TEST_F(GameWidgetTest, RedrawnEmblemsStayInPlace) {
    download("badge/ACE.png");
    // The code is given in lower case while the file's name is in upper case; the lookup has to
    // bridge that.
    auto* badge = build<BadgeSprite>(R"(<qorBadgeSprite x="30" y="40" width="48" height="48" badgeCode="ace"/>)");
    EXPECT_FALSE(showsFrame(badge, "card/no_badge.png"));
    badge->setBadgeCode("UNKNOWN");
    EXPECT_TRUE(showsFrame(badge, "card/no_badge.png"));
    // Layouts measure y from the top: 640 - 40 - 48 = 552 from the bottom. The bounds must hold
    // after the redraw with another image.
    EXPECT_EQ(badge->worldBounds(), (Rect{30, 552, 48, 48}));

    ui()->setSceneName("qorRegister");
    auto* logo = RealTeamLogo::node(std::make_shared<RealTeam>(Reply().text("teamCode teamName", "sk")));
    logo->setPosition({5, 6});
    logo->setIsSelected(true, true);
    EXPECT_THAT(texts(logo), ElementsAre("sk"));
    EXPECT_THAT(logo->getPosition(), IsAt(5, 6));
    // Centred where it is put, as a wheel puts it.
    EXPECT_GT(logo->getHeight(), 0);
    EXPECT_THAT(logo->boundingBox().center(), IsAt(5, 6));
}

TEST_F(GameWidgetTest, PageDotsAreCentredAndMarkTheCurrentPage) {
    auto* dots = build<PageControl>(R"(<pageControl width="100" height="20" total="3" curr="1" gapX="8"
                                         filename="card/dot.png" selFilename="card/dot_current.png"/>)");
    ASSERT_EQ(dots->getChildrenCount(), 3);
    EXPECT_TRUE(showsFrame(dots->getChildren()[1], "card/dot_current.png"));
    // Pages count from 0, so page 1 is the middle one of three and its dot sits at the centre of
    // the 100 x 20 control.
    EXPECT_THAT(dots->getChildren()[1]->boundingBox().center(), IsAt(50, 10));
    dots->setTotal(0);
    // Setting the current page with no pages left must not reach for a dot.
    dots->setCurrent(0);
    EXPECT_EQ(dots->getChildrenCount(), 0);
}

TEST_F(GameWidgetTest, ATableCentresItsCellsUnderItsHeader) {
    TableView* table = TableView::node(2, 20, {40, 60}, true);
    table->setHeader(0, "AB");
    table->setColumn(0, 1, 3);
    // Setting a cell again replaces its text. Column 2 does not exist in a table of two widths, so
    // "beyond" is dropped without a trace.
    table->setColumn(0, 1, 4);
    table->setColumn(0, 2, "beyond");
    EXPECT_THAT(texts(table), ElementsAre("AB", "4"));
    EXPECT_THAT(table->getRow(TableView::kHeaderTag)->getPosition(), IsAt(0, 40));
    // Row 0 lies right under the header, at y 20. Its second cell is centred at 40 + 60 / 2 = 70
    // across and 20 + 20 / 2 = 30 up.
    EXPECT_THAT(table->getRow(0)->getPosition() + table->getRow(0)->getChildByTag(1)->getPosition(), IsAt(70, 30));
}

}  // namespace
}  // namespace dugout
