#pragma once

#include "kiv/layer/Grid.h"
#include "kiv/layer/TouchLayer.h"

namespace dugout {

// A grid of nodes that reports the tapped one. Empty, a collapsing grid keeps only one of its two paddings.
class GridTouchLayer : public GridOf<TouchLayer> {
public:
    static GridTouchLayer* layer(const Grid& grid, bool collapsing) { return make<GridTouchLayer>(grid, collapsing); }
    bool init(const Grid& grid, bool collapsing);

    void setAutoResize(bool autoResize) { setIsAutoResize(autoResize); }
    Vec2 calculateChildPosition(int row, int column) const { return grid_.cellCenter(row, column, getHeight()); }
    Size calculateSize() const override;

private:
    bool collapsing_ = false;
};

}  // namespace dugout
