#pragma once

#include "engine/input/Menu.h"

namespace dugout {

// The menu of highlight buttons: it starts at the origin, and each button says where it can be touched.
class ExtMenu : public Menu {
public:
    static ExtMenu* menu() { return construct<ExtMenu>(); }
    ExtMenu() {
        setPosition({});
        setAnchorPoint({});
    }
};

}  // namespace dugout
