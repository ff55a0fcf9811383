#pragma once

#include "engine/input/Menu.h"

namespace dugout {

// A menu with a touch priority of its own.
class PriorityMenu : public Menu {
public:
    static PriorityMenu* create(int priority, bool swallowTouches) {
        return make<PriorityMenu>(priority, swallowTouches);
    }
    bool init(int priority, bool swallowTouches);

    // Whether a touch counts only inside every ancestor.
    bool getCheckParent() const { return checkParent_; }
    void setCheckParent(bool check) { checkParent_ = check; }

    TouchProbe probeTouch(Vec2 location) override;

private:
    bool checkParent_ = false;
};

}  // namespace dugout
