#pragma once

#include "engine/scene/Layer.h"

namespace dugout {

// Swallows every touch but those on its visible children, which are holes to what lies behind.
class TouchStencilLayer : public Layer {
public:
    static TouchStencilLayer* layer(int priority) { return make<TouchStencilLayer>(priority); }
    bool init(int priority);

    TouchProbe probeTouch(Vec2 location) override;
    bool onTouchBegan(const Touch& touch) override { return probeTouch(touch.location).claims; }
};

}  // namespace dugout
