/*
 * Cuts a list of nodes into page-sized runs and gives each run a touch layer of its own, whose
 * taps come back to this layer's handler.
 */
#include "kiv/layer/GridScrollLayer.h"

#include <algorithm>

#include "kiv/layer/TouchLayer.h"

namespace dugout {

bool GridScrollLayer::init(const Grid& grid) {
    grid_ = grid;
    return true;
}

void GridScrollLayer::addNodes(const NodeList& nodes, bool checkParent) {
    // At least 1, or the loop would not advance for a grid without rows or columns. A 2 by 3 grid
    // splits 14 nodes into 6, 6 and 2.
    const auto perPage = static_cast<std::ptrdiff_t>(std::max(grid_.row * grid_.col, 1));
    for (auto first = nodes.begin(); first != nodes.end();) {
        const auto last = first + std::min(perPage, nodes.end() - first);
        auto* page = TouchLayer::layer({this, &GridScrollLayer::onTouchLayerClick});
        page->setCheckParent(checkParent);
        page->setContentSize(getContentSize());
        // A page swallows its touches, so it must hear of them after this layer.
        page->setTouchPriority(getTouchPriority() + 2);
        Grid::adopt(*page, {first, last});
        grid_.arrange(*page);
        addPage(page);
        first = last;
    }
}

}  // namespace dugout
