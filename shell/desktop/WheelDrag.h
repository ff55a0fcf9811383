#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace dugout {

// Plays the mouse wheel as a finger that drags the list under the pointer. The touch ends by being cancelled, so it
// never taps what it rests on.
class WheelDrag {
public:
    // `pointer` is in world space; notches away from the user are positive.
    void roll(Vec2 pointer, float notches);
    // Once a frame.
    void update();
    void stop();

private:
    std::optional<Vec2> finger_;
    float remaining_ = 0;
    int restingFrames_ = 0;
};

}  // namespace dugout
