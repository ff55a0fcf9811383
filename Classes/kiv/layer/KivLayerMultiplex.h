#pragma once

#include <map>

#include "engine/scene/Layer.h"

namespace dugout {

// Holds layers under keys and shows one at a time. A hidden layer keeps its actions and timers.
class KivLayerMultiplex : public Layer {
public:
    static KivLayerMultiplex* layer() { return construct<KivLayerMultiplex>(); }

    // The key must not be 0.
    void putLayer(int key, Node* layer);
    // A key or a layer that was never put changes nothing.
    void switchTo(int key);
    void switchTo(Node* layer);

private:
    std::map<int, Ref<Node>> layers_;
    Ref<Node> shown_;
    int currentKey_ = 0;
};

}  // namespace dugout
