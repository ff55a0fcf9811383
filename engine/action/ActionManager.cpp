/*
 * Holds each started action as a shared run, both in the list that is stepped every frame and in
 * the list of its node. Stopping takes the run out of the node's list at once, but in the frame
 * list it only clears the target, and the next tick sweeps it out. That lets actions start and
 * stop others during a tick without shifting the entries being walked.
 */
#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"

namespace dugout {

void ActionManager::tick(float dt) {
    std::erase_if(runs_, [](const RunPtr& run) { return !run->target; });
    // By index and only up to here: actions started meanwhile are appended, and begin with the next frame.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        // A copy, not a reference: an action that starts another may make the vector reallocate.
        const RunPtr run = runs_[i];
        if (!run->target || !run->target->isRunning()) continue;
        run->action->step(dt);
        // The step may have stopped this very action, so the target is looked at again.
        if (run->target && run->action->isDone()) stop(run->target, run->action);
    }
}

void ActionManager::start(Action* action, Node* target) {
    runs_.push_back(std::make_shared<Run>(Run{action, target}));
    byNode_[target].push_back(runs_.back());
    // A stopped composite runs none of its parts, so an action started again needs the flag
    // cleared.
    action->setStopped(false);
    action->startWithTarget(target);
}

template <class Predicate>
void ActionManager::stopIf(const Node* target, Predicate matches) {
    const auto found = byNode_.find(target);
    if (found == byNode_.end()) return;
    for (const RunPtr& run : found->second) {
        if (!matches(*run->action)) continue;
        run->target = nullptr;
        run->action->setStopped(true);
    }
    std::erase_if(found->second, [](const RunPtr& run) { return !run->target; });
    if (found->second.empty()) byNode_.erase(found);
}

void ActionManager::stop(const Node* target, const Action* action) {
    stopIf(target, [action](const Action& other) { return &other == action; });
}

void ActionManager::stopByTag(const Node* target, int tag) {
    stopIf(target, [tag](const Action& action) { return action.getTag() == tag; });
}

void ActionManager::stopAll(const Node* target) {
    stopIf(target, [](const Action&) { return true; });
}

int ActionManager::count(const Node* target) const {
    const auto found = byNode_.find(target);
    return found == byNode_.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace dugout
