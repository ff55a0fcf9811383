#pragma once

#include "engine/base/Geometry.h"

namespace dugout {

class Viewport;

// Turns the visit of the scene graph into batched GL calls.
class Renderer {
public:
    static Renderer& get();

    // While off, which is how it starts, frames are visited as usual but nothing touches GL, so no context is needed.
    bool isDrawing() const { return drawing_; }
    void setDrawing(bool on) { drawing_ = on; }

    void beginFrame(const Viewport& viewport);
    void endFrame();

    // Enters a node's space. With an orbit, the node is also turned, in perspective, about the vertical axis through
    // `pivot`, a point of its own space.
    void pushTransform(const Affine& nodeToParent, float orbitDegrees, Vec2 pivot);
    void popTransform();

private:
    bool drawing_ = false;
};

}  // namespace dugout
