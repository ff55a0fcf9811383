/*
 * Takes one vertical padding off an empty, collapsing, auto-resizing grid: with padding.y 8 its
 * height is 8, not 16.
 */
#include "kiv/layer/GridTouchLayer.h"

namespace dugout {

bool GridTouchLayer::init(const Grid& grid, bool collapsing) {
    grid_ = grid;
    collapsing_ = collapsing;
    return true;
}

Size GridTouchLayer::calculateSize() const {
    Size size = GridOf::calculateSize();
    if (getIsAutoResize() && collapsing_ && getChildren().empty()) size.height -= grid_.padding.y;
    return size;
}

}  // namespace dugout
