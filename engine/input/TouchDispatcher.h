#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/input/Touch.h"

namespace dugout {

// Offers each touch to the delegates by priority, lowest first; among equals the one added later goes first.
// Delegates may be added and removed from inside any handler.
class TouchDispatcher {
public:
    void addDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);

    // While off, no new touch begins.
    bool isDispatchEvents() const { return dispatchEvents_; }
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }

    // Cancels the touch for everybody but `thief`, who goes on receiving it.
    void stealTouch(const Touch& touch, TouchDelegate* thief);

    // What is on screen changes in this frame. A finger that went down before the frame has been drawn was aimed
    // at the picture before, so such a touch begins nowhere, even if the host passes it on only later.
    void screenChanged() { screenChanged_ = true; }
    // The frame is drawn, at `ms` on the client's clock.
    void frameDrawn(int64_t ms);

    // From the host, in world space; `ms` is when the finger went down on the client's clock, which may be before
    // the host passes it on.
    void touchBegan(int id, Vec2 location);
    void touchBegan(int id, Vec2 location, int64_t ms);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);

    // The nodes that a tap here would act on, in the order in which they would hear of it.
    std::vector<Node*> probe(Vec2 location) const;

private:
    struct Handler {
        TouchDelegate* delegate;  // Null once removed.
        int priority;
        bool swallows;
        std::set<int> claimed;
    };

    void finish(Touch touch, void (TouchDelegate::*event)(const Touch&), const TouchDelegate* except);

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<int, Touch> touches_;
    bool dispatchEvents_ = true;
    bool screenChanged_ = false;
    // Since when the picture on screen has been what it is.
    int64_t shownSinceMs_ = 0;
};

}  // namespace dugout
