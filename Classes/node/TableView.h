#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// One line of a `TableView`. The label of a column is the child with that tag.
class TableRow : public Node {
public:
    TableRow(std::vector<float> columnWidths, float height);

    void setFontColor(Color3 color) { fontColor_ = color; }
    void setColumn(int column, const std::string& text);

private:
    std::vector<float> columnWidths_;
    Color3 fontColor_ = kBlack;
};

// A fixed grid of centred texts, with an optional header above it.
class TableView : public Node {
public:
    static constexpr int kHeaderTag = 10000;

    static TableView* node(int rowCount, float rowHeight, std::vector<float> columnWidths, bool hasHeader) {
        return construct<TableView>(rowCount, rowHeight, std::move(columnWidths), hasHeader);
    }
    TableView(int rowCount, float rowHeight, std::vector<float> columnWidths, bool hasHeader);

    // Rows count from the top and are made on first use.
    TableRow* getRow(int row);
    void setColumn(int row, int column, const std::string& text, Color3 color = kBlack);
    void setColumn(int row, int column, int value, Color3 color = kBlack);
    void setHeader(int column, const std::string& text);

private:
    int rowCount_;
    float rowHeight_;
    std::vector<float> columnWidths_;
    bool hasHeader_;
};

}  // namespace dugout
