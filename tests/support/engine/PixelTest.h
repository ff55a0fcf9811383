#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tests/support/engine/EngineTest.h"

namespace dugout {

// An EngineTest that can draw a frame, without a display, and look at it.
class PixelTest : public EngineTest {
protected:
    void shoot() {
        Renderer::get().setDrawing(true);
        frame();
        shot_ = Renderer::get().readPixels();
        Renderer::get().setDrawing(false);
    }

    // Of the last shot, from its bottom left.
    Color4 pixel(int x, int y) const { return shot_.at(x, shot_.height - 1 - y); }
    const Image& shot() const { return shot_; }

private:
    Window window_{"test", 960, 640, Window::Kind::Offscreen};
    Image shot_;
};

}  // namespace dugout
