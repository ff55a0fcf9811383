/*
 * Builds a table from a header node and a clipping scroll body, and turns touches into column and
 * row numbers for the delegate. Headers and rows given as text end in the overloads that take
 * nodes, so placement is done in one spot. The layer itself takes touches on the header, while
 * clicks on rows arrive from the content layer through onBodyClick. Text rows take their cell
 * widths from the stored columns, so the columns have to be set before the rows.
 */
#include "kiv/node/ExtTableView.h"

#include <algorithm>

#include "engine/input/Menu.h"
#include "engine/node/LabelTTF.h"
#include "kiv/layer/HitTest.h"
#include "kiv/layer/TouchLayer.h"
#include "kiv/node/Button.h"
#include "kiv/util/Fonts.h"
#include "kiv/util/LabelUtils.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {
namespace {

constexpr int kHeaderTag = 1;
constexpr int kBodyTag = 2;
constexpr float kHeaderFontSize = 12.5f;
constexpr float kCellFontSize = 12;

// The position among the parent's children is the row or column number that the delegate gets, so
// an extra child in the header or content would shift the numbers.
int indexInParent(const Node* node) {
    const auto& siblings = node->getParent()->getChildren();
    return static_cast<int>(std::ranges::find(siblings, node, &Ref<Node>::get) - siblings.begin());
}

void addCentered(Node& parent, Node* child) {
    if (child) child->setPosition(parent.getContentSize().center());
    parent.addChild(child);
}

}  // namespace

bool ExtTableView::init(Size rowSize, int rowsPerScreen, float headerHeight, float paddingTop, float columnStart) {
    rowSize_ = rowSize;
    headerHeight_ = headerHeight;
    columnStart_ = columnStart;

    body_ = ClippingScrollNode::node();
    body_->setContentSize({rowSize.width, static_cast<float>(rowsPerScreen) * rowSize.height});
    body_->setPosition({0, paddingTop});
    addChild(body_, 0, kBodyTag);

    // The padding counts twice, once below the body and once above the header. With five rows of
    // 20, a header of 30 and a padding of 4, the body spans 4 to 104, the header 104 to 134, and
    // the height is 138.
    setContentSize({rowSize.width, body_->getHeight() + std::max(headerHeight, 0.0f) + 2 * std::max(paddingTop, 0.0f)});
    setAnchorPoint({});
    setIgnoreAnchorPointForPosition(false);
    setTouchPriority(Menu::kTouchPriority);
    setTouchEnabled(true);
    return true;
}

Rect ExtTableView::headerRect() const {
    return {0, body_->getPosition().y + body_->getHeight(), rowSize_.width, headerHeight_};
}

Node* ExtTableView::makeImage(const std::string& name) const {
    return useSpriteFrame_ ? lookFromFrame(name) : lookFromFile(name);
}

void ExtTableView::setBackground(const std::string& name) {
    Node* background = makeImage(name);
    if (!background) return;
    background->setAnchorPoint({});
    // Order -1 puts the background behind the header and the body, which are added at 0.
    addChild(background, -1);
}

void ExtTableView::setHeaderColumns(Node* header) {
    removeChildByTag(kHeaderTag);
    if (!header) return;
    header->setAnchorPoint({});
    header->setPosition(headerRect().origin());
    addChild(header, 0, kHeaderTag);
}

void ExtTableView::setHeaderColumns(std::vector<ExtTableHeaderColumn> columns) {
    // The columns are kept because makeTextRow reads their widths later; the overload that takes a
    // node leaves them as they were.
    columns_ = std::move(columns);
    Node* header = NodeUtils::node(rowSize_.width, headerHeight_, {});
    float x = columnStart_;
    for (const ExtTableHeaderColumn& column : columns_) {
        Node* cell = NodeUtils::node(column.width, headerHeight_, {});
        cell->setPosition({x, 0});
        addCentered(*cell, column.title.empty() ? makeImage(column.image)
                                                : LabelUtils::boldLabel(column.title, kHeaderFontSize, kWhite));
        header->addChild(cell);
        x += column.width;
    }
    setHeaderColumns(header);
}

Node* ExtTableView::makeTextRow(const TextRow& cells, const std::string& background) const {
    Node* row = NodeUtils::node(rowSize_.width, rowSize_.height, {});
    addCentered(*row, makeImage(background));
    float x = columnStart_;
    for (size_t i = 0; i < std::min(cells.size(), columns_.size()); ++i) {
        // With a start of 10 and widths of 50 and 70, the columns begin at 10 and 60 and the cells
        // centre on 35 and 95, in step with the header.
        const Vec2 center{x + columns_[i].width / 2, rowSize_.height / 2};
        row->addChild(LabelUtils::labelWithPosition(cells[i], kRegularFont, kCellFontSize, center, kWhite));
        x += columns_[i].width;
    }
    return row;
}

void ExtTableView::setRows(const std::vector<TextRow>& rows, bool scrollBar) {
    NodeList nodes;
    for (const TextRow& cells : rows) {
        // The list's size before the push is the index of the new row, so the first row counts as
        // 0 and gets the even background.
        nodes.push_back(makeTextRow(cells, nodes.size() % 2 == 1 ? oddBgFilename_ : evenBgFilename_));
    }
    setRows(nodes, scrollBar);
}

void ExtTableView::setRows(const NodeList& rows, bool scrollBar) {
    auto* content = TouchLayer::layer({this, &ExtTableView::onBodyClick});
    content->setCheckParent(true);
    for (Node* row : rows) content->addChild(row);
    // Rows hang from their top edge and are placed downwards from the full height: three rows of
    // 20 have their tops at 60, 40 and 20, with the first one uppermost.
    float y = static_cast<float>(content->getChildrenCount()) * rowSize_.height;
    content->setContentSize({rowSize_.width, y});
    for (Node* row : content->getChildren()) {
        row->setAnchorPoint({0, 1});
        row->setPosition({0, y});
        y -= rowSize_.height;
    }
    body_->setScrollChild(content, scrollBar);
}

void ExtTableView::onBodyClick(Node* row) {
    if (delegate_) delegate_->onRowClick(indexInParent(row));
}

Node* ExtTableView::columnAt(Vec2 location) const {
    const Node* header = getChildByTag(kHeaderTag);
    return header && delegate_ ? childAt(*header, location) : nullptr;
}

TouchProbe ExtTableView::probeTouch(Vec2 location) {
    if (!isShown() || !headerRect().contains(convertToNodeSpace(location))) return {};
    return {true, columnAt(location)};
}

void ExtTableView::onTouchEnded(const Touch& touch) {
    // No column is found without a delegate, which is why the pointer is used here unchecked. The
    // column is the one under the release, not the one where the touch began.
    if (const Node* column = columnAt(touch.location)) delegate_->onHeaderColumnClick(indexInParent(column));
}

}  // namespace dugout
