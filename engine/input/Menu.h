#pragma once

#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace dugout {

// Tracks one touch at a time over the menu items among its children. It starts at the window's centre.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create() { return construct<Menu>(); }
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    TouchProbe probeTouch(Vec2 location) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    bool isTracking() const { return tracking_; }

private:
    MenuItem* itemAt(Vec2 location) const;
    Ref<MenuItem> stopTracking();

    Ref<MenuItem> pressed_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace dugout
