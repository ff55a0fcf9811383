#pragma once

#include "kiv/layer/Grid.h"
#include "kiv/layer/ScrollLayer.h"

namespace dugout {

// Spreads items over as many pages of one grid as they need, and reports the tapped item.
class GridScrollLayer : public ScrollLayer {
public:
    static GridScrollLayer* layer(const Grid& grid) { return make<GridScrollLayer>(grid); }
    bool init(const Grid& grid);

    void setHandler(MenuHandler handler) { itemHandler_ = std::move(handler); }
    // Starts on a new page.
    void addNodes(const NodeList& nodes, bool checkParent);

private:
    void onTouchLayerClick(Node* item) { itemHandler_(item); }

    Grid grid_;
    MenuHandler itemHandler_;
};

}  // namespace dugout
