#pragma once

#include "kiv/layer/Grid.h"

namespace dugout {

// A grid of nodes that takes no touches.
class GridLayer : public GridOf<Node> {
public:
    static GridLayer* layer(const Grid& grid) { return make<GridLayer>(grid); }
    bool init(const Grid& grid) {
        grid_ = grid;
        return true;
    }
};

}  // namespace dugout
