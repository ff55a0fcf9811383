#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "kiv/layer/TouchPriority.h"

namespace dugout {

// Base of the layers that follow one finger. They share the touch with what they hold until it turns into a drag.
class DragLayer : public Layer {
public:
    static constexpr int kTouchPriority = touch_priority::kList;

    float getMinimumTouchLengthToSlide() const { return slideLength_; }
    void setMinimumTouchLengthToSlide(float length) { slideLength_ = length; }
    // Whether a drag cancels the touch for everybody else.
    bool getStealTouches() const { return stealTouches_; }
    void setStealTouches(bool steal) { stealTouches_ = steal; }

    bool onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void onTouchCancelled(const Touch& touch) final;
    void onExit() override;

protected:
    explicit DragLayer(float slideLength);

    bool isTracking() const { return touchId_.has_value(); }
    void forgetTouch();

    // Where the finger is along the axis of the drag.
    virtual float dragCoordinate(Vec2 location) const = 0;
    virtual void onPressed() {}
    virtual void onDragStarted(float coordinate) = 0;
    virtual void onDragMoved(float coordinate) = 0;
    virtual void onDragEnded(float coordinate) = 0;
    // The finger was lifted before it had gone far enough.
    virtual void onTapped(Vec2 location) = 0;
    // Somebody else took the touch, or the layer left the scene under the finger.
    virtual void onTouchLost() = 0;

private:
    void cancelAndStoleTouch(const Touch& touch);
    void loseTouch();

    std::optional<int> touchId_;
    float pressedAt_ = 0;
    float slideLength_;
    bool dragging_ = false;
    bool stealTouches_ = true;
};

}  // namespace dugout
