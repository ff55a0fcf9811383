#pragma once

#include "engine/base/Geometry.h"

namespace dugout {

class Node;

// One finger, from going down until it lifts. Locations are in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
};

// What a touch beginning at some point would do, found out without doing it.
struct TouchProbe {
    bool claims = false;
    // The button, row or page that a tap would act on.
    Node* target = nullptr;
};

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Returning true claims the touch: only then do its other events follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    // The hit test of `onTouchBegan` with no side effect. Whoever overrides one overrides both, and builds the one on
    // the other, so that tools can tell what a player can reach.
    virtual TouchProbe probeTouch(Vec2 /*location*/) { return {}; }
};

}  // namespace dugout
