#pragma once

#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"

namespace dugout {

// Steps the actions of the running nodes, in the order in which they were started. Anything may be started or
// stopped from inside an action. Nodes reach it through their own members.
class ActionManager {
public:
    void tick(float dt);

    void start(Action* action, Node* target);
    void stop(const Node* target, const Action* action);
    void stopByTag(const Node* target, int tag);
    void stopAll(const Node* target);
    int count(const Node* target) const;

private:
    struct Run {
        Ref<Action> action;
        Node* target;  // Null once stopped.
    };
    using RunPtr = std::shared_ptr<Run>;

    template <class Predicate>
    void stopIf(const Node* target, Predicate matches);

    std::vector<RunPtr> runs_;
    std::unordered_map<const Node*, std::vector<RunPtr>> byNode_;
};

}  // namespace dugout
