#pragma once

#include "engine/action/Animation.h"

namespace dugout {

// A frame animation that shows every frame, however late, and plays the sound effects of its frames.
class ExtAnimate : public ActionOf<ExtAnimate, Animate> {
public:
    // The key, in a frame's user info, of the effect to play as the frame appears.
    static constexpr const char* kEnterEffect = "enterEffect";

    explicit ExtAnimate(Animation* animation) : ActionOf(animation) {}
    void update(float progress) override;
};

}  // namespace dugout
