/*
 * Sums the children's heights into its own height and then places them downward from its top edge,
 * so the size must be set before the positions.
 */
#include "kiv/layer/FlowLayer.h"

namespace dugout {

bool FlowLayer::init(Vec2 padding, float gapY) {
    padding_ = padding;
    gapY_ = gapY;
    return true;
}

Size FlowLayer::calculateSize() const {
    float height = 2 * padding_.y;
    for (const Node* child : getChildren()) height += child->getHeight() + gapY_;
    // The loop adds one gap too many: heights 10 and 20 with gap 5 and padding 3 give 46, less 5
    // is 41.
    return {getWidth(), getChildren().empty() ? height : height - gapY_};
}

void FlowLayer::refresh() {
    setContentSize(calculateSize());
    float y = getHeight() - padding_.y;
    for (Node* child : getChildren()) {
        child->setAnchorPoint({0, 1});
        child->setPosition({padding_.x, y});
        y -= child->getHeight() + gapY_;
    }
}

void FlowLayer::addNodes(const NodeList& nodes) {
    if (nodes.empty()) return;
    for (Node* node : nodes) addChild(node);
    refresh();
}

}  // namespace dugout
