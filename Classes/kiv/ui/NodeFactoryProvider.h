#pragma once

namespace dugout {

class NodeFactoryProvider {
public:
    // Gives the layout engine the built-in node elements, then those of every `FactoryRegister`, which win.
    static void init();
};

}  // namespace dugout
