#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace dugout {

// A window-sized node that can receive touches and the back key while it is running.
class Layer : public Node, public TouchDelegate {
public:
    static Layer* create() { return construct<Layer>(); }
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    // Both take effect at the next registration, that is when the layer next enters or has touch switched on.
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    void setKeypadEnabled(bool enabled);
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void updateRegistration(bool running);

    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool touchRegistered_ = false;
    bool keypadRegistered_ = false;
};

}  // namespace dugout
