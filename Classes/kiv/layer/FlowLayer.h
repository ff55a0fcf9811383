#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Stacks its children from the top down and takes their height. It never changes its width.
class FlowLayer : public Node {
public:
    static FlowLayer* create(Vec2 padding, float gapY) { return make<FlowLayer>(padding, gapY); }
    bool init(Vec2 padding, float gapY);

    Size calculateSize() const;
    // To be called after children were added, removed or resized.
    void refresh();
    // Appends.
    void addNodes(const NodeList& nodes);

private:
    Vec2 padding_;
    float gapY_ = 0;
};

}  // namespace dugout
