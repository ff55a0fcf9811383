#pragma once

#include "engine/action/Actions.h"

namespace dugout {

// Moves to where the running scene's node with that tag is when the action starts. Without one it stays put.
class MoveToTarget : public ActionOf<MoveToTarget, MoveTo> {
public:
    MoveToTarget(float duration, int targetTag) : ActionOf(duration, Vec2{}), targetTag_(targetTag) {}
    void startWithTarget(Node* target) override;

private:
    int targetTag_;
};

}  // namespace dugout
