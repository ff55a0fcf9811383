/*
 * Works out the size of a grid and the centre of each cell, and adds and places the container's
 * children by their index.
 */
#include "kiv/layer/Grid.h"

namespace dugout {
namespace {

float span(int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * (cell + gap) - gap : 0;
}

}  // namespace

Size Grid::sizeFor(int count) const {
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and no items give none.
    const int rows = (count + columns() - 1) / columns();
    return {2 * padding.x + span(columns(), itemSize.width, gap.width),
            2 * padding.y + span(rows, itemSize.height, gap.height)};
}

Vec2 Grid::cellCenter(int cellRow, int cellColumn, float containerHeight) const {
    const float left = padding.x + static_cast<float>(cellColumn) * (itemSize.width + gap.width);
    const float top = padding.y + static_cast<float>(cellRow) * (itemSize.height + gap.height);
    // Rows count from the top while y grows upwards, so the container must have its final height
    // before its children are arranged.
    return {left + itemSize.width / 2, containerHeight - top - itemSize.height / 2};
}

void Grid::adopt(Node& container, const NodeList& nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        node->setAnchorPoint({0.5f, 0.5f});
        container.addChild(node);
    }
}

void Grid::arrange(const Node& container) const {
    int index = 0;
    for (Node* child : container.getChildren()) {
        child->setPosition(cellCenter(index / columns(), index % columns(), container.getHeight()));
        ++index;
    }
}

}  // namespace dugout
