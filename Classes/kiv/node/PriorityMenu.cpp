/*
 * Sets up a menu's touch priority and, with checkParent_ on, answers a touch outside its ancestors
 * with an empty probe.
 */
#include "kiv/node/PriorityMenu.h"

#include "kiv/layer/HitTest.h"

namespace dugout {

bool PriorityMenu::init(int priority, bool swallowTouches) {
    setTouchPriority(priority);
    setSwallowsTouches(swallowTouches);
    return true;
}

TouchProbe PriorityMenu::probeTouch(Vec2 location) {
    if (checkParent_ && !ancestorsContain(*this, location)) return {};
    return Menu::probeTouch(location);
}

}  // namespace dugout
