/*
 * Tests world points against a node's ancestors and children.
 */
#include "kiv/layer/HitTest.h"

#include "kiv/layer/ScrollLayer.h"

namespace dugout {

bool ancestorsContain(const Node& node, Vec2 world) {
    // Starts at the parent, so the node's own bounds are not tested, and a node without a parent
    // passes.
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->containsWorldPoint(world) && !dynamic_cast<const ScrollLayer*>(ancestor)) return false;
    }
    return true;
}

Node* childAt(const Node& parent, Vec2 world) {
    for (Node* child : parent.getChildren()) {
        if (child->isVisible() && child->containsWorldPoint(world)) return child;
    }
    return nullptr;
}

}  // namespace dugout
