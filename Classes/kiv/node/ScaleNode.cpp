/*
 * Fits and centres a child just once, in addChild(), so the flags and the node's size have to be
 * set before.
 */
#include "kiv/node/ScaleNode.h"

#include <algorithm>

namespace dugout {

bool ScaleNode::init(bool showAll, bool fixedRatio) {
    showAll_ = showAll;
    fixedRatio_ = fixedRatio;
    return true;
}

void ScaleNode::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    Node::addChild(child, zOrder, tag);
    scaleToFit(*child);
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(getContentSize().center());
}

void ScaleNode::scaleToFit(Node& child) const {
    // An empty child would mean a division by zero. A child of equal size keeps the scale it came
    // with.
    if (bounds().empty() || child.bounds().empty() || child.getContentSize() == getContentSize()) return;
    const float x = getWidth() / child.getWidth();
    const float y = getHeight() / child.getHeight();
    if (fixedRatio_) {
        // A 200x200 child in a 100x50 node gives x 0.5 and y 0.25: show all takes 0.25, covering
        // takes 0.5.
        child.setScale(showAll_ ? std::min(x, y) : std::max(x, y));
    } else {
        child.setScaleX(x);
        child.setScaleY(y);
    }
}

}  // namespace dugout
