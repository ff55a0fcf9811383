#pragma once

#include "engine/input/Menu.h"
#include "kiv/util/AssertionBox.h"

namespace dugout {

// The menu of highlight buttons: it starts at the origin, and each button says where it can be touched.
class ExtMenu : public Menu {
public:
    static ExtMenu* menu() { return construct<ExtMenu>(); }
    ExtMenu() {
        setPosition({});
        setAnchorPoint({});
    }

    void onTouchMoved(const Touch& touch) override {
        // Moves come only after a touch that the menu took.
        if (!isTracking()) assertionBox("jni/../../Classes/kiv/node/ExtMenu", "onTouchMoved", 101);
        Menu::onTouchMoved(touch);
    }
};

}  // namespace dugout
