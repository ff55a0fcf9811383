#pragma once

namespace dugout {

class ActionFactoryProvider {
public:
    // Gives the layout engine the built-in action elements, then those of every `FactoryRegister`, which win.
    static void init();
};

}  // namespace dugout
