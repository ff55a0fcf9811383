/*
 * Carries touches from the host to the delegates in priority order and remembers who claimed them.
 * touchBegan() offers a touch and records the claims; moves, ends and cancels reach claimants
 * only. touches_ holds the fingers now down, so later events for an unknown id do nothing. Loops
 * that send events walk a copy of handlers_, because a delegate may add or remove others
 * meanwhile; the null delegate marks those removed since the copy was made.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"

namespace dugout {

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    // With priorities -128, 0, 0 in the list, a new 0 lands at index 1, ahead of its equals.
    const auto place = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&](const auto& handler) { return handler->priority >= priority; });
    handlers_.insert(place, std::make_shared<Handler>(Handler{delegate, priority, swallows, {}}));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&](const auto& handler) { return handler->delegate == delegate; });
    if (found == handlers_.end()) return;
    (*found)->delegate = nullptr;
    handlers_.erase(found);
}

void TouchDispatcher::stealTouch(const Touch& touch, TouchDelegate* thief) {
    // The touch stays in touches_ and the thief keeps its claim, so later moves still reach it. A
    // thief that has not claimed the touch gains nothing here.
    finish(touch, &TouchDelegate::onTouchCancelled, thief);
}

void TouchDispatcher::frameDrawn(int64_t ms) {
    // A clock set back since the screen was shown would turn every touch away until it caught up.
    if (std::exchange(screenChanged_, false) || ms < shownSinceMs_) shownSinceMs_ = ms;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    touchBegan(id, location, Clock::nowMs());
}

void TouchDispatcher::touchBegan(int id, Vec2 location, int64_t ms) {
    touchCancelled(id);  // The host lost the end of the last one.
    if (!dispatchEvents_ || ms < shownSinceMs_) return;
    const Touch touch = touches_[id] = {id, location, location};
    for (const auto& handler : std::vector(handlers_)) {
        if (!handler->delegate || !handler->delegate->onTouchBegan(touch)) continue;
        handler->claimed.insert(id);
        // Only a claim swallows: a swallowing delegate that returned false lets the touch pass on.
        if (handler->swallows) break;
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    const Touch touch = found->second = {id, location, found->second.location};
    for (const auto& handler : std::vector(handlers_)) {
        // The claim is looked up at each delegate's turn, so one that loses the touch to
        // stealTouch() during this loop gets no move after its cancel.
        if (handler->delegate && handler->claimed.contains(id)) handler->delegate->onTouchMoved(touch);
    }
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    // Taking the entry out first means that a second end or cancel for this id, even from inside a
    // handler, does nothing.
    if (auto found = touches_.extract(id)) {
        finish({id, location, found.mapped().location}, &TouchDelegate::onTouchEnded, nullptr);
    }
}

void TouchDispatcher::touchCancelled(int id) {
    if (auto found = touches_.extract(id)) finish(found.mapped(), &TouchDelegate::onTouchCancelled, nullptr);
}

void TouchDispatcher::finish(Touch touch, void (TouchDelegate::*event)(const Touch&), const TouchDelegate* except) {
    for (const auto& handler : std::vector(handlers_)) {
        if (!handler->delegate || handler->delegate == except) continue;
        if (handler->claimed.erase(touch.id) > 0) (handler->delegate->*event)(touch);
    }
}

std::vector<Node*> TouchDispatcher::probe(Vec2 location) const {
    std::vector<Node*> targets;
    if (!dispatchEvents_) return targets;
    for (const auto& handler : handlers_) {
        // Needs no null check: removal also erases the handler from handlers_, and probeTouch() by
        // its contract changes nothing.
        const TouchProbe result = handler->delegate->probeTouch(location);
        if (result.target) targets.push_back(result.target);
        if (result.claims && handler->swallows) break;
    }
    return targets;
}

}  // namespace dugout
