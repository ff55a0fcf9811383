/*
 * Turns wheel notches into the movement of a simulated finger. roll puts the finger down if a list
 * lies under the pointer and adds to the distance still to go; update then moves it by a share of
 * that distance each frame and lifts it after a short rest.
 */
#include "shell/desktop/WheelDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace dugout {
namespace {

// The mouse button is touch 0.
constexpr int kTouchId = 1;
constexpr float kScreensPerNotch = 0.14f;
constexpr float kShareEachFrame = 0.45f;
constexpr int kRestFrames = 3;

// Lists are what clips its content.
bool hasListAt(const Node* node, Vec2 point) {
    if (!node || !node->isVisible()) return false;
    // A clipping node decides for its whole subtree; its children are not searched.
    if (const auto clip = node->clipRect()) return clip->contains(point);
    const auto& children = node->getChildren();
    return std::any_of(children.begin(), children.end(), [&](const Node* child) { return hasListAt(child, point); });
}

TouchDispatcher& touches() {
    return Director::sharedDirector()->touches();
}

}  // namespace

void WheelDrag::roll(Vec2 pointer, float notches) {
    if (!finger_) {
        if (notches == 0 || !hasListAt(Director::sharedDirector()->getRunningScene(), pointer)) return;
        finger_ = pointer;
        touches().touchBegan(kTouchId, pointer);
    }
    // Further notches add up, and the finger stays where it is even if the pointer has moved. In a
    // window 1000 units high, one notch away from the user is 140 units downwards.
    remaining_ -= notches * kScreensPerNotch * winSize().height;
    restingFrames_ = 0;
}

void WheelDrag::update() {
    if (!finger_) return;
    if (std::abs(remaining_) < 1) {
        // The finger is kept down for three resting frames and lifted in the fourth, so that
        // notches close together make one drag.
        if (++restingFrames_ > kRestFrames) stop();
        return;
    }
    // The movement slows down as it nears its end: 140 units go as 63, then 34.65 and so on.
    const float step = remaining_ * kShareEachFrame;
    remaining_ -= step;
    finger_->y += step;
    touches().touchMoved(kTouchId, *finger_);
}

void WheelDrag::stop() {
    if (finger_) touches().touchCancelled(kTouchId);
    *this = {};
}

}  // namespace dugout
