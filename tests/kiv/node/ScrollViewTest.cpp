/*
 * Drives scrolling lists and tables with simulated touches and checks where the content ends up,
 * which rows get built and which taps arrive. fill() defines the row markup, builds the view, adds
 * numbered rows and runs a frame; the tests then drag, press and tap at scene coordinates and
 * compare offset() with the distance expected. Row counts its own builds and draws, which shows
 * the lazy building from outside. The table tests build their own table and do without fill().
 */
#include "engine/input/MenuItem.h"
#include "engine/node/LabelTTF.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/node/ClippingScrollNode.h"
#include "kiv/node/ExtTableView.h"
#include "kiv/node/LazyListRow.h"
#include "tests/support/kiv/WidgetTest.h"

namespace dugout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row that is one button.
class Row : public LazyListRow {
public:
    // The context and index are stored before the base class is initialised, so they are in place
    // whenever it calls lazyInit(). The context is borrowed and has to outlive the row.
    bool init(NodeContext* ctx, int index) {
        ctx_ = ctx;
        index_ = index;
        return LazyListRow::init("row");
    }
    void draw() override { ++draws; }

    int builds = 0;
    int draws = 0;

private:
    void lazyInit() override {
        ++builds;
        // The rows share one context, so the index is put there right before the content is built,
        // where $index becomes the button's tag.
        ctx_->putInt("index", index_);
        addChild(UIManager::sharedManager()->getNode("rowContent", ctx_, this));
    }

    NodeContext* ctx_ = nullptr;
    int index_ = 0;
};

// The view is 400 high and stands on y = 100. Rows are 50 high.
class ScrollViewTest : public WidgetTest {
protected:
    void fill(int count) {
        define(R"(<node name="row" width="300" height="50"/>
            <priorityMenu name="rowContent" width="300" height="50" priority="-127" checkParent="true">
                <extMenuItem width="300" height="50" tag="$index" handler="$onTap"/></priorityMenu>)");
        view = build<ClippingScrollNode>(R"(<clippingScrollNode y="140" width="300" height="400" valign="bottom">
            <gridLayer col="1" itemWidth="300" itemHeight="50" autoResize="true"/></clippingScrollNode>)");
        // Tags start at 100: a tap reported as 106 is row 6.
        for (int i = 0; i < count; ++i) rows.push_back(make<Row>(&ctx, 100 + i));
        view->getScrollChild<GridLayer>()->addNodes({rows.begin(), rows.end()});
        view->reset();
        frame();
    }

    // Zero with the first row at the top of the view, growing as the list scrolls on. The largest
    // resting value is the content height less 400, so 600 for 20 rows.
    float offset() const { return view->getScrollChild()->getPosition().y - 400; }

    ClippingScrollNode* view = nullptr;
    std::vector<Row*> rows;
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonCancelsIt) {
    fill(20);
    // The finger moves 150 sideways but just 9 up, which still counts as a tap. In the second half
    // 10 up is enough to cancel the button.
    drag({100, 470}, {250, 479}, 1);
    EXPECT_THAT(takeTapped(), ElementsAre(100));
    EXPECT_EQ(offset(), 0);

    press({100, 460});
    EXPECT_TRUE(find<MenuItem>(100)->isSelected());
    moveTo({100, 470});
    EXPECT_FALSE(find<MenuItem>(100)->isSelected());
    moveTo({100, 490});
    // The finger has moved 30, but the first 10 went into recognising the drag and do not scroll.
    EXPECT_EQ(offset(), 20);
    lift({100, 490});
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(ScrollViewTest, CoastsAndBuildsRowsOnceAsTheyComeIntoView) {
    fill(200);
    // Eight rows of 50 fill the view, so row 7 is the last one visible.
    EXPECT_EQ(rows[7]->builds, 1);
    EXPECT_EQ(rows[9]->builds, 0);

    drag({100, 150}, {100, 450});
    const float before = offset();
    frame();
    const float step = offset() - before;
    frame();
    EXPECT_GT(step, 20);
    EXPECT_NEAR(offset() - before - step, step * 0.95f, 0.01f);
    seconds(3);
    // The drag itself scrolls 270. The coasting starts at 30 a frame and keeps 95 % of its speed
    // each time, which adds up to 30 / 0.05 = 600.
    EXPECT_NEAR(offset(), 270 + 30 / 0.05f, 25);

    for (Row* row : rows) row->draws = 0;
    frame();
    // Near an offset of 870 the view covers content from 870 to 1270, which touches rows 17 to 25:
    // nine drawn. Rows 0 to 25 have come into view by then, 26 built once, and the other 174 not
    // at all.
    EXPECT_EQ(std::ranges::count(rows, 1, &Row::draws), 9);
    EXPECT_EQ(std::ranges::count(rows, 1, &Row::builds), 26);
    EXPECT_EQ(std::ranges::count(rows, 0, &Row::builds), 174);
}

TEST_F(ScrollViewTest, ATouchStopsTheCoasting) {
    fill(200);
    drag({100, 150}, {100, 450});
    press({100, 300});
    const float caught = offset();
    seconds(1);
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, ResistsAndSpringsBackAtBothEnds) {
    fill(10);
    drag({100, 450}, {100, 150});
    // Ten rows leave 100 to scroll, and the drag pulls 300 past the start. The content follows by
    // only part of that and then springs back.
    EXPECT_LT(offset(), -50);
    EXPECT_GT(offset(), -200);
    seconds(1);
    EXPECT_EQ(offset(), 0);

    drag({100, 150}, {100, 450});
    EXPECT_GT(offset(), 100);
    seconds(1);
    EXPECT_EQ(offset(), 100);
    seconds(1);
    EXPECT_FALSE(view->getScrollBar()->isVisible());
}

TEST_F(ScrollViewTest, TheBarFollowsAndWhatIsScrolledOutCannotBeTapped) {
    fill(20);
    view->setScrollChildPos({0, 700}, true);
    frame();
    // The view shows 400 of 1000, so the bar is 400 * 0.4 = 160 high. With 300 scrolled away its
    // position is 400 - 300 * 0.4 = 280.
    EXPECT_EQ(view->getScrollBar()->getHeight(), 160);
    EXPECT_EQ(view->getScrollBar()->getPosition().y, 280);

    // The view ends at 500, so the first tap falls on a row that is scrolled out above it. The
    // second is 20 below the top, at 320 in the content, which is row 6.
    tap({100, 520});
    tap({100, 480});
    EXPECT_THAT(tapped, ElementsAre(106));
    view->setScrollChildPos({0, 5000}, true);
    EXPECT_EQ(offset(), 600);
}

TEST_F(ScrollViewTest, ContentThatFitsStaysWhereItIsAligned) {
    fill(2);
    drag({100, 250}, {100, 450});
    EXPECT_EQ(view->getScrollChild()->boundingBox().y, 0);
    EXPECT_FALSE(view->getScrollBar());
}

struct TableListener : ExtTableViewDelegate {
    void onHeaderColumnClick(int column) override { clicks.push_back(fmt::format("column {}", column)); }
    void onRowClick(int row) override { clicks.push_back(fmt::format("row {}", row)); }

    std::vector<std::string> clicks;
};

TEST_F(ScrollViewTest, TableReportsItsHeaderAndTheRowsInItsBody) {
    TableListener listener;
    auto* table = add(ExtTableView::node({200, 40}, 5, 30, 10, 0));
    table->setDelegate(&listener);
    table->setHeaderColumns({{"이름", 120, ""}, {"승", 80, ""}});
    table->setRows(std::vector<ExtTableView::TextRow>(8, {"가", "1", "extra"}), true);
    // Five rows of 40, the header of 30 and twice the 10.
    EXPECT_EQ(table->getHeight(), 250);
    // A cell beyond the header's columns is left out.
    std::map<std::string, int> shown;
    // A std::function, because a lambda held in an `auto` variable could not call itself by name.
    const std::function<void(const Node*)> count = [&](const Node* node) {
        if (const auto* label = dynamic_cast<const LabelTTF*>(node)) ++shown[label->getString()];
        for (const Node* child : node->getChildren()) count(child);
    };
    count(table);
    EXPECT_EQ(shown, (std::map<std::string, int>{{"이름", 1}, {"승", 1}, {"가", 8}, {"1", 8}}));

    for (const float y : {225.0f, 150.0f, 5.0f}) tap({150, y});
    // At x = 150 the header tap is past the first column's 120. The tap at y = 5 is below the rows
    // and reports nothing.
    EXPECT_THAT(listener.clicks, ElementsAre("column 1", "row 1"));
}

TEST_F(ScrollViewTest, TableShowsItsSampleRowsOnlyInPreviews) {
    for (const bool preview : {false, true}) {
        ctx.setIsUseTestSet(preview);
        Node* table = build(R"(<extTable rowWidth="200" rowHeight="40" rowsPerScreen="2" headerHeight="30">
            <extTableHeader><node tag="8"/></extTableHeader><node tag="9"/></extTable>)");
        // The search is limited to this pass's table, so the one built in the other pass cannot
        // satisfy it.
        EXPECT_TRUE(NodeUtils::findNode(table, 8));
        EXPECT_EQ(NodeUtils::findNode(table, 9) != nullptr, preview);
    }
}

}  // namespace
}  // namespace dugout
