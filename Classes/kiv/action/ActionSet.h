/*
 * Keeps a list of actions on a node and hands it out as raw pointers; nulls are dropped as they
 * are added, so getActions() returns none.
 */
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace dugout {

// The node that an actionSet element builds. It only carries actions.
class ActionSet : public Node {
public:
    static ActionSet* node() { return construct<ActionSet>(); }

    std::vector<Action*> getActions() const { return {actions_.begin(), actions_.end()}; }
    void setActions(const std::vector<Action*>& actions) {
        // The old list lives until the end of the method, so an action that is in both lists is
        // held throughout the swap.
        std::vector<Ref<Action>> replaced = std::exchange(actions_, {});
        addActions(actions);
    }
    void addAction(Action* action) {
        if (action) actions_.emplace_back(action);
    }
    void addActions(const std::vector<Action*>& actions) {
        for (Action* action : actions) addAction(action);
    }

private:
    std::vector<Ref<Action>> actions_;
};

}  // namespace dugout
