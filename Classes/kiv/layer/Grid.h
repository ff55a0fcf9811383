#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Equal cells, filled row by row from the top left. A grid without columns counts as having one.
struct Grid {
    int row = 0;
    int col = 0;
    Size itemSize;
    Vec2 padding;
    Size gap;

    int columns() const { return col > 0 ? col : 1; }
    // The size that holds `count` items. The width follows the columns even when they are not all filled.
    Size sizeFor(int count) const;
    Vec2 cellCenter(int cellRow, int cellColumn, float containerHeight) const;
    // Adds the nodes to the container, anchored at their centres.
    static void adopt(Node& container, const NodeList& nodes);
    // Puts each child of the container into its cell.
    void arrange(const Node& container) const;
};

// Makes a `Base` lay its children out in a grid.
template <class Base>
class GridOf : public Base {
public:
    int getRow() const { return grid_.row; }
    int getCol() const { return grid_.col; }
    Size getItemSize() const { return grid_.itemSize; }
    Vec2 getPadding() const { return grid_.padding; }
    Size getGap() const { return grid_.gap; }
    bool getIsAutoResize() const { return autoResize_; }
    void setIsAutoResize(bool autoResize) { autoResize_ = autoResize; }

    virtual Size calculateSize() const {
        return autoResize_ ? grid_.sizeFor(this->getChildrenCount()) : this->getContentSize();
    }
    // To be called after children were added, removed or reordered.
    void refresh() {
        this->setContentSize(calculateSize());
        grid_.arrange(*this);
    }
    // Appends. The nodes take their places among the children by z order.
    void addNodes(const NodeList& nodes) {
        Grid::adopt(*this, nodes);
        refresh();
    }

protected:
    Grid grid_;

private:
    bool autoResize_ = false;
};

}  // namespace dugout
