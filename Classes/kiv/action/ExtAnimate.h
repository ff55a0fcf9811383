#pragma once

#include "engine/action/Animation.h"

namespace dugout {

class NodeFactoryUtils;

// A frame animation that advances by at most one frame an update, and plays the sound effects of its frames.
class ExtAnimate : public ActionOf<ExtAnimate, Animate> {
public:
    // The frame that an animationFrame element or one of its kin describes around `picture`; null for null.
    static AnimationFrame* makeFrame(SpriteFrame* picture, const NodeFactoryUtils& attributes);

    explicit ExtAnimate(Animation* animation) : ActionOf(animation) {}
    void update(float progress) override;
};

}  // namespace dugout
