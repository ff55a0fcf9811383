#pragma once

#include "kiv/layer/Grid.h"
#include "kiv/node/PriorityMenu.h"

namespace dugout {

// A menu that lays its items out in a grid.
class GridPriorityMenu : public GridOf<PriorityMenu> {
public:
    static GridPriorityMenu* create(int priority, bool swallowTouches, const Grid& grid) {
        return make<GridPriorityMenu>(priority, swallowTouches, grid);
    }
    bool init(int priority, bool swallowTouches, const Grid& grid) {
        grid_ = grid;
        return PriorityMenu::init(priority, swallowTouches);
    }
};

}  // namespace dugout
