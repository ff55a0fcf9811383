#include "engine/action/Action.h"

#include <utility>

namespace dugout {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    // Frame times add up inexactly; without this an action would often take a frame too many.
    constexpr float kTolerance = 1e-4f;
    // The first frame's time passed before the action began, and is long after a view was built.
    if (!std::exchange(firstStep_, false)) elapsed_ += dt;
    done_ = elapsed_ + kTolerance >= duration_;
    update(done_ ? 1 : elapsed_ / duration_);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    ran_ = false;
}

void ActionInstant::update(float) {
    if (!std::exchange(ran_, true)) run();
}

}  // namespace dugout
