#pragma once

#include "engine/node/LayerColor.h"

namespace dugout {

// A colour layer that swallows every touch, ahead of all popups.
class DimmedLayer : public LayerColor {
public:
    static constexpr int kTouchPriority = -1000;

    static DimmedLayer* layerWithColor(Color4 color) {
        auto* layer = construct<DimmedLayer>();
        layer->initWithColor(color);
        layer->setTouchPriority(kTouchPriority);
        layer->setTouchEnabled(true);
        return layer;
    }

    TouchProbe probeTouch(Vec2 /*location*/) override { return {.claims = true}; }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

}  // namespace dugout
