#pragma once

#include "engine/scene/Node.h"

namespace dugout {

// Shows one of its frames at a time. What is added to it becomes a frame, not a child.
class AnimationNode : public Node {
public:
    static AnimationNode* create() { return construct<AnimationNode>(); }

    const std::vector<Ref<Node>>& getFrames() const { return frames_; }
    void setFrames(const NodeList& frames) { frames_.assign(frames.begin(), frames.end()); }
    // An index without a frame shows nothing.
    void setDisplayFrame(int index);

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    std::vector<Ref<Node>> frames_;
};

}  // namespace dugout
