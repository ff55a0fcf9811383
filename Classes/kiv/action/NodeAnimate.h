#pragma once

#include "engine/action/Action.h"

namespace dugout {

// Shows the frames of an `AnimationNode` in turn, each for an equal share of the duration.
class NodeAnimate : public ActionOf<NodeAnimate, ActionInterval> {
public:
    explicit NodeAnimate(float duration) : ActionOf(duration) {}
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    int nextFrame_ = 0;
};

}  // namespace dugout
