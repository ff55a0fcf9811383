#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"

namespace dugout {

class ShaderProgram;
class Texture;
class Viewport;

enum class ColorMask { All, AlphaOnly };
enum class DepthFunc { LessEqual, Always };

struct Vertex {
    Vec2 position;
    Color4 color;
    Vec2 texCoord;
};

// Corners in order round the edge.
using Quad = std::array<Vertex, 4>;

struct Material {
    // Without a texture the quad is filled with its vertex colours.
    Texture* texture = nullptr;
    BlendFunc blend;
    ShaderProgram* program = nullptr;
};

Color4 premultiplied(Color3 color, uint8_t opacity);
// Bottom left, bottom right, top right, top left. Texture coordinates count from the image's top left.
Quad makeQuad(const Rect& rect, Color4 color, const Rect& texCoords = {});

// Turns the visit of the scene graph into batched GL calls. Only where a frame's quads differ from those of the frame
// before are they drawn again: straight onto the screen where a swap keeps what it showed, and otherwise in a picture
// of the renderer's own that is then copied to the screen, so that a still screen costs little more than the copy.
class Renderer {
public:
    struct Stats {
        int quads = 0;
        // Those that the quads fell into.
        int batches = 0;
        // Of the batches drawn again where the frame changed, and the copy to the screen.
        int drawCalls = 0;
        // Pixels painted, each quad counted by the box around it: the frame's cost in software.
        double pixels = 0;
    };

    static Renderer& get();

    // While off, which is how it starts, frames are visited as usual but nothing touches GL, so no context is needed.
    // Change it between frames.
    bool isDrawing() const { return drawing_; }
    void setDrawing(bool on) { drawing_ = on; }

    // For the host to call when the GL context is a new one: textures and programs are then made again on demand.
    void resetContext();
    // For the host to say whether the screen still holds the last frame after the buffers are swapped.
    bool isScreenKept() const { return screenKept_; }
    void setScreenKept(bool kept) {
        screenKept_ = kept;
        redrawAll_ = true;
    }
    // Tells GL names of the current context from those of earlier ones. Never 0.
    int contextId() const { return contextId_; }
    // Deletes a GL texture at the end of the next frame that is drawn, when no batch can refer to it.
    void discardTexture(unsigned name) { discardedTextures_.push_back(name); }

    void beginFrame(const Viewport& viewport);
    void endFrame();
    // The frame just drawn, borders included. Call it before the buffers are swapped.
    Image readPixels();
    // Of the frame last drawn; culled quads do not count.
    const Stats& stats() const { return stats_; }

    // Enters a node's space. With an orbit, the node is also turned, in perspective, about the vertical axis through
    // `pivot`, a point of its own space.
    void pushTransform(const Affine& nodeToParent, float orbitDegrees, Vec2 pivot);
    void popTransform();

    // Confines drawing to a rectangle of the world, within any outer one.
    void pushScissor(const Rect& world);
    void popScissor();
    // Fades what is drawn near the left and right sides of a rectangle of the current space to nothing at the side,
    // over `left` and `right` points inside it (0 leaves that side sharp), so that what a clip cuts does not end in
    // half a letter. Vertex colours carry it, so it suits small quads such as glyphs; a turned space has none.
    void pushEdgeFade(const Rect& rect, float left, float right);
    void popEdgeFade();
    void setColorMask(ColorMask mask) { colorMask_ = mask; }
    // Flat nodes share one plane and always paint in order, so this matters only among nodes turned by an orbit.
    void setDepthFunc(DepthFunc func) { depthFunc_ = func; }

    // The following take points of the current node's space.
    void drawQuad(const Quad& quad, const Material& material);
    // Whether anything drawn within the rectangle could reach the screen. False while drawing is off.
    bool mayShow(const Rect& rect) const;
    // Pixels to one point of the current space, and of the world.
    float pixelScale() const;
    float worldPixelScale() const { return transforms_.front().affine.a; }
    // The nearest point that falls on a pixel's corner; the point itself in a rotated or turned space.
    Vec2 snapToPixel(Vec2 point) const;

    // Draws the quads collected so far, before something they refer to changes. Until then a quad may join an earlier
    // batch of its state when nothing drawn in between reaches its pixels, so that a frame takes few draw calls and
    // shows the same. A frame that flushes before its end is drawn whole.
    void flush();
    // The next frame is drawn whole, not only where its quads differ from the last: for when pixels that unchanged
    // quads show may have changed, as when a texture is written.
    void redrawAll() { redrawAll_ = true; }
    // The pixels of a texture changed, or its name is that of a new one: quads of the last frame that showed it are
    // drawn again.
    void textureChanged(unsigned name);
    // Sends them and waits until GL has carried out everything sent, so that a clock read next sees the cost of a
    // frame.
    void finish();

private:
    // Maps a node's plane to pixels: `affine.apply(p) / w(p)`.
    struct Transform {
        Affine affine;
        float wx = 0, wy = 0, w0 = 1;

        float w(Vec2 point) const { return wx * point.x + wy * point.y + w0; }
        bool isFlat() const { return wx == 0 && wy == 0; }
        Transform after(const Transform& inner) const;
    };

    // What the quads of one batch share.
    struct State {
        unsigned texture = 0;
        unsigned program = 0;
        BlendFunc blend;
        ColorMask colorMask = ColorMask::All;
        bool depthTest = false;
        Rect scissor;

        bool operator==(const State&) const = default;
    };

    struct ClipVertex {
        float x, y, z, w;
        Color4 color;
        Vec2 texCoord;

        bool operator==(const ClipVertex&) const = default;
    };

    // Quads of one state, with the pixels that each may touch.
    struct Batch {
        State state;
        std::vector<ClipVertex> vertices;
        std::vector<Rect> reaches;
        Rect reach;

        size_t quads() const { return reaches.size(); }
        bool overlaps(const Rect& pixels) const;
    };

    // The picture that frames are composed in.
    struct Canvas {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        unsigned depth = 0;
        Size size;
        // GL could not make one, so frames are drawn whole on the screen.
        bool failed = false;
    };

    Renderer() = default;
    State stateFor(const Quad& quad, const Material& material) const;
    // Whether the first batch drawn in the area paints over all of it, so that nothing need be cleared first.
    bool coveredFirst(std::span<const Batch> batches, const Rect& area) const;
    // Binds what the frame is drawn into, the kept screen or the canvas. True where that still holds the last frame.
    bool bindTarget();
    // Binds the canvas, made anew when the frame's size has changed. False when there is none.
    bool bindCanvas();
    // The pixels where this frame's quads differ from the last one's, as a few rectangles.
    std::vector<Rect> damage() const;
    // Into the one vertex buffer, in order.
    void sendVertices(std::span<const Batch> batches);
    // Those just sent, within the rectangle.
    void drawBatches(std::span<const Batch> batches, const Rect& area);
    // Copies the canvas to the screen.
    void present();
    // The batch that a quad of this state, reaching these pixels, may join without changing what any pixel shows.
    Batch& batchFor(const State& state, const Rect& reach);
    void applyState(const State& state);
    void bindBuffers();
    void pointAttributesAt(size_t firstVertex);

    std::vector<Transform> transforms_{1};
    std::vector<Rect> scissors_{1};
    // In pixels: the sides, and how far in from each the fade reaches.
    struct EdgeFade {
        float left = 0, right = 0, leftWidth = 0, rightWidth = 0;

        float at(float x) const;
    };
    std::vector<EdgeFade> fades_;
    // Those of the frame so far, in the order they are drawn; spent ones stay allocated for the next.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    // Those already drawn by a flush before the frame's end, which later quads can no longer join.
    size_t drawnCount_ = 0;
    // Those of the frame before, which the canvas shows.
    std::vector<Batch> shown_;
    size_t shownCount_ = 0;
    Canvas canvas_;
    int screenFramebuffer_ = 0;
    bool redrawAll_ = true;
    std::vector<ClipVertex> vertices_;
    std::vector<unsigned> discardedTextures_;
    std::optional<State> applied_;
    Stats stats_;
    Size frame_;
    float eyeDistance_ = 1;
    ColorMask colorMask_ = ColorMask::All;
    DepthFunc depthFunc_ = DepthFunc::LessEqual;
    std::array<unsigned, 2> buffers_{};
    int contextId_ = 1;
    int depthTestedQuads_ = 0;
    bool flushedEarly_ = false;
    bool onCanvas_ = false;
    bool screenKept_ = false;
    // Of the screen when it was last drawn upon; nothing of a frame of another size is kept.
    Size keptSize_;
    bool alphaWritten_ = false;
    bool drawing_ = false;
};

}  // namespace dugout
