/*
 * Holds added nodes in `frames_` and attaches only the chosen one, through the base class's
 * `addChild`, as the override would append it as a new frame.
 */
#include "kiv/node/AnimationNode.h"

namespace dugout {

void AnimationNode::addChild(Node* child, int, int) {
    if (child) frames_.emplace_back(child);
}

void AnimationNode::setDisplayFrame(int index) {
    // The references in `frames_` keep the detached frame alive for its next turn.
    removeAllChildren();
    if (index < 0 || index >= static_cast<int>(frames_.size())) return;
    if (Node* frame = frames_[index]) Node::addChild(frame, frame->getZOrder(), frame->getTag());
}

}  // namespace dugout
