/*
 * Remembers the child under the finger at the press and hands it to the handler at the release,
 * provided it is still a child of this layer.
 */
#include "kiv/layer/TouchLayer.h"

#include "kiv/layer/HitTest.h"

namespace dugout {

TouchLayer::TouchLayer() {
    setIgnoreAnchorPointForPosition(false);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool TouchLayer::init(MenuHandler handler) {
    setHandler(std::move(handler));
    return true;
}

TouchProbe TouchLayer::probeTouch(Vec2 location) {
    // While one child is held, further touches are refused.
    if (touchedChild_ || !isShown() || (checkParent_ && !ancestorsContain(*this, location))) return {};
    Node* child = childAt(*this, location);
    return {child != nullptr, child};
}

bool TouchLayer::onTouchBegan(const Touch& touch) {
    const TouchProbe probe = probeTouch(touch.location);
    if (probe.claims) touchedChild_ = probe.target;
    return probe.claims;
}

void TouchLayer::onTouchEnded(const Touch&) {
    // Clears the member before the handler runs, and the local reference keeps the child alive
    // even if the handler removes it.
    const Ref<Node> child = std::exchange(touchedChild_, nullptr);
    // A reply may have refilled the list under the finger.
    if (!child || child->getParent() != this) return;
    playClickEffect();
    handler_(child);
}

void TouchLayer::onTouchCancelled(const Touch&) {
    touchedChild_ = nullptr;
}

void TouchLayer::onExit() {
    // A child left here would make probeTouch refuse touches after the layer returns.
    touchedChild_ = nullptr;
    Layer::onExit();
}

}  // namespace dugout
