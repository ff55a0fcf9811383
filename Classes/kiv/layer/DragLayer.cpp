/*
 * Follows one finger at a time and sorts its touch into a tap or a drag. A claimed touch is kept
 * by id, and moves, ends and cancels with another id are ignored. Once the finger is slideLength_
 * away from the press, onDragStarted runs and later moves go to onDragMoved. The touch then
 * finishes in onDragEnded, onTapped or onTouchLost.
 */
#include "kiv/layer/DragLayer.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace dugout {

DragLayer::DragLayer(float slideLength) : slideLength_(slideLength) {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void DragLayer::forgetTouch() {
    touchId_.reset();
    dragging_ = false;
}

bool DragLayer::onTouchBegan(const Touch& touch) {
    if (!probeTouch(touch.location).claims) return false;
    touchId_ = touch.id;
    pressedAt_ = dragCoordinate(touch.location);
    onPressed();
    return true;
}

void DragLayer::onTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id) return;
    const float coordinate = dragCoordinate(touch.location);
    if (dragging_) {
        onDragMoved(coordinate);
    } else if (std::abs(coordinate - pressedAt_) >= slideLength_) {
        dragging_ = true;
        if (stealTouches_) cancelAndStoleTouch(touch);
        onDragStarted(coordinate);
    }
}

void DragLayer::cancelAndStoleTouch(const Touch& touch) {
    // The dispatcher cancels it for every other handler and goes on sending this one its moves and its end.
    Director::sharedDirector()->touches().stealTouch(touch, this);
}

void DragLayer::onTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id) return;
    const bool dragged = dragging_;
    // Cleared before the callbacks, so a subclass handling the end already sees isTracking() as
    // false; the drag flag is copied first because this resets it.
    forgetTouch();
    if (dragged) {
        onDragEnded(dragCoordinate(touch.location));
    } else {
        onTapped(touch.location);
    }
}

void DragLayer::onTouchCancelled(const Touch& touch) {
    if (touchId_ == touch.id) loseTouch();
}

void DragLayer::onExit() {
    if (isTracking()) loseTouch();
    Layer::onExit();
}

void DragLayer::loseTouch() {
    forgetTouch();
    onTouchLost();
}

}  // namespace dugout
