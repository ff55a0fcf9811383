#pragma once

#include "engine/base/Geometry.h"

namespace dugout {

// Fits the design area into the host's surface, whole and centred, with borders where the aspects differ.
class Viewport {
public:
    // The surface, in pixels.
    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size pixels) { frame_ = pixels; }
    // The world, in points. Until it is set it is the frame.
    Size getDesignSize() const { return design_.width > 0 ? design_ : frame_; }
    void setDesignResolutionSize(Size points) { design_ = points; }

    float pixelsPerPoint() const;
    // The design area within the frame, in pixels.
    Rect area() const;
    // Window pixels count from the top left.
    Vec2 windowToWorld(Vec2 pixel) const;
    Vec2 worldToWindow(Vec2 world) const;

private:
    Size frame_;
    Size design_;
};

}  // namespace dugout
