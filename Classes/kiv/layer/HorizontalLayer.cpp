/*
 * Lays children out from the left or right edge, with the width either fixed or taken from the
 * children; the height stays as it was set.
 */
#include "kiv/layer/HorizontalLayer.h"

namespace dugout {

bool HorizontalLayer::init(Vec2 padding, float gapX, bool rightAligned, bool autoResize) {
    padding_ = padding;
    gapX_ = gapX;
    rightAligned_ = rightAligned;
    autoResize_ = autoResize;
    return true;
}

float HorizontalLayer::childrenWidth() const {
    float width = 0;
    for (const Node* child : getChildren()) width += child->getWidth() + gapX_;
    return getChildren().empty() ? 0 : width - gapX_;
}

Size HorizontalLayer::calculateSize() const {
    return {autoResize_ ? 2 * padding_.x + childrenWidth() : getWidth(), getHeight()};
}

void HorizontalLayer::refresh() {
    setContentSize(calculateSize());
    innerSize_ = {childrenWidth(), 0};
    // Half of padding_.y below the middle: height 100 and padding 10 give 45.
    const float y = (getHeight() - padding_.y) / 2;
    float fromEdge = padding_.x;
    for (Node* child : getChildren()) {
        child->setAnchorPoint({rightAligned_ ? 1.0f : 0.0f, 0.5f});
        // Right-aligned children are anchored by their right edge: in a width of 200 with padding
        // 10, a first child 30 wide and a gap of 5, the right edges fall at 190 and 155.
        child->setPosition({rightAligned_ ? getWidth() - fromEdge : fromEdge, y});
        fromEdge += child->getWidth() + gapX_;
    }
}

void HorizontalLayer::addNodes(const NodeList& nodes) {
    if (nodes.empty()) return;
    for (Node* node : nodes) addChild(node);
    refresh();
}

}  // namespace dugout
