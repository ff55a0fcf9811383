/*
 * Lays out a table as nodes on demand: setting a cell finds or makes its row, and the row puts a
 * new label in the middle of the column. Rows are tagged by row number and labels by column, so
 * cells are found by tag alone. A row's font colour applies to labels made after it is set, so
 * setColumn sets it first.
 */
#include "node/TableView.h"

#include <numeric>

#include "engine/node/LabelTTF.h"
#include "kiv/util/Fonts.h"

namespace dugout {
namespace {

constexpr float kFontSize = 10;

float widthOfFirst(const std::vector<float>& widths, std::ptrdiff_t count) {
    return std::accumulate(widths.begin(), widths.begin() + count, 0.f);
}

}  // namespace

TableRow::TableRow(std::vector<float> columnWidths, float height) : columnWidths_(std::move(columnWidths)) {
    Node::setContentSize({widthOfFirst(columnWidths_, std::ssize(columnWidths_)), height});
}

void TableRow::setColumn(int column, const std::string& text) {
    if (column < 0 || column >= std::ssize(columnWidths_)) return;
    // Setting a column again replaces its label; if none can be made, the cell stays empty.
    removeChildByTag(column);
    LabelTTF* label = LabelTTF::create(text, kRegularFont, kFontSize);
    if (!label) return;
    label->setColor(fontColor_);
    // With widths 40 and 60, column 1 is centred at 40 + 30 = 70.
    label->setPosition({widthOfFirst(columnWidths_, column) + columnWidths_[column] / 2, getHeight() / 2});
    addChild(label, 0, column);
}

TableView::TableView(int rowCount, float rowHeight, std::vector<float> columnWidths, bool hasHeader)
    : rowCount_(rowCount), rowHeight_(rowHeight), columnWidths_(std::move(columnWidths)), hasHeader_(hasHeader) {
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize({widthOfFirst(columnWidths_, std::ssize(columnWidths_)),
                          rowHeight * static_cast<float>(rowCount + (hasHeader ? 1 : 0))});
}

TableRow* TableView::getRow(int row) {
    if (auto* existing = dynamic_cast<TableRow*>(getChildByTag(row))) return existing;
    auto* made = construct<TableRow>(columnWidths_, rowHeight_);
    // y grows upwards, so a row is placed by how many lie beneath: with 5 rows of height 20, row 0
    // sits at 80 and the header at 100.
    const int rowsBelow = row == kHeaderTag ? rowCount_ : rowCount_ - row - 1;
    made->setPositionY(rowHeight_ * static_cast<float>(rowsBelow));
    addChild(made, 0, row);
    return made;
}

void TableView::setColumn(int row, int column, const std::string& text, Color3 color) {
    TableRow* line = getRow(row);
    line->setFontColor(color);
    line->setColumn(column, text);
}

void TableView::setColumn(int row, int column, int value, Color3 color) {
    setColumn(row, column, std::to_string(value), color);
}

void TableView::setHeader(int column, const std::string& text) {
    if (hasHeader_) getRow(kHeaderTag)->setColumn(column, text);
}

}  // namespace dugout
