/*
 * Converts between window pixels, whose y runs down, and world points, whose y runs up, using one
 * scale for both axes.
 */
#include "engine/scene/Viewport.h"

#include <algorithm>

namespace dugout {

float Viewport::pixelsPerPoint() const {
    const Size design = getDesignSize();
    if (frame_.width <= 0 || frame_.height <= 0) return 1;
    // The smaller ratio fits both sides: a 1000x500 frame and a 200x200 design give 2.5, so the
    // area is 500x500 at (250, 0).
    return std::min(frame_.width / design.width, frame_.height / design.height);
}

Rect Viewport::area() const {
    const Size size = getDesignSize() * pixelsPerPoint();
    return {(frame_.width - size.width) / 2, (frame_.height - size.height) / 2, size.width, size.height};
}

Vec2 Viewport::windowToWorld(Vec2 pixel) const {
    return (Vec2{pixel.x, frame_.height - pixel.y} - area().origin()) * (1 / pixelsPerPoint());
}

Vec2 Viewport::worldToWindow(Vec2 world) const {
    const Vec2 pixel = world * pixelsPerPoint() + area().origin();
    return {pixel.x, frame_.height - pixel.y};
}

}  // namespace dugout
