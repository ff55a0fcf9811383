/*
 * Claims a touch while the layer is shown, unless `childAt` finds a child of it at that point.
 */
#include "kiv/layer/TouchStencilLayer.h"

#include "kiv/layer/HitTest.h"

namespace dugout {

bool TouchStencilLayer::init(int priority) {
    setTouchPriority(priority);
    setTouchEnabled(true);
    return true;
}

TouchProbe TouchStencilLayer::probeTouch(Vec2 location) {
    return {isShown() && !childAt(*this, location)};
}

}  // namespace dugout
