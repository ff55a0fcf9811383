/*
 * Collects a frame's quads into batches of equal GL state and draws them, where possible only in
 * the areas that differ from the frame before. Between beginFrame and endFrame, nodes push
 * transforms, scissors and fades, and drawQuad turns their quads into clip coordinates. At the end
 * the batches are compared with those shown last and the changed areas are drawn into a target
 * that keeps its content, a canvas or the screen itself. An early flush gives up the comparison
 * and draws the whole window.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <numeric>
#include <span>
#include <tuple>

#include <GLES2/gl2.h>

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Viewport.h"

namespace dugout {
namespace {

// Bounds the shared index buffer: 2048 quads use the vertices 0 to 8191. Indices are 16 bits wide,
// so more than 16384 quads could not be addressed.
constexpr size_t kMaxQuads = 2048;
// How far back a quad looks for a batch of its state, in batches and in the quads it must then be clear of.
constexpr size_t kLookBackBatches = 32;
constexpr size_t kLookBackQuads = 256;
// GL snaps corners to a fraction of a pixel, so quads that only touch are kept in order all the same.
constexpr float kReachMargin = 1.0f / 64;
// The eye sees the height of the design area under 60 degrees.
constexpr float kEyeDistancePerHeight = std::numbers::sqrt3_v<float> / 2;
// Later quads come this much nearer, or those of one turned plane would fight over its depth.
constexpr float kDepthBias = 1e-4f;
// How far the quads of a frame are searched for one of the frame before that moved up or down their order.
constexpr size_t kLookAheadQuads = 64;
// Rectangles drawn again in a frame at most; more are joined.
constexpr size_t kMaxDamage = 4;
// Past this share of the window, drawing it all at once costs no more.
constexpr float kWholeShare = 0.6f;

// With no default case, a compiler that checks switches can point out a factor missing here. The
// last return serves values outside the enum.
GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Moves each edge onto a pixel's, the low ones and the high ones each by its own rule. Edges, not sizes, are moved, so
// that rectangles that touch still do.
Rect snapped(const Rect& rect, float (*low)(float), float (*high)(float)) {
    // Two rectangles that meet at 10.6 both round that edge to 11. Rounding sizes instead would
    // take one from 0.4 with a width of 10.2 to an end at 10, and open a gap.
    const float x = low(rect.x);
    const float y = low(rect.y);
    return {x, y, high(rect.maxX()) - x, high(rect.maxY()) - y};
}

// To the nearest whole pixels.
Rect wholePixels(const Rect& rect) {
    return snapped(rect, std::round, std::round);
}

// The box around the points added to it.
class Extent {
public:
    // Needs no special case for the first point, because the box starts inside out.
    void add(Vec2 point) {
        low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y)};
        high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y)};
    }
    bool overlaps(const Rect& rect) const {
        // A box that only touches the rectangle's edge does not overlap it.
        return !rect.empty() && low_.x < rect.maxX() && high_.x > rect.x && low_.y < rect.maxY() && high_.y > rect.y;
    }
    // Within the rectangle, and a margin wider.
    Rect within(const Rect& rect, float margin) const {
        // For a box that overlaps the rectangle; for one beside it the size could come out
        // negative.
        const float x = std::max(low_.x - margin, rect.x);
        const float y = std::max(low_.y - margin, rect.y);
        return {x, y, std::min(high_.x + margin, rect.maxX()) - x, std::min(high_.y + margin, rect.maxY()) - y};
    }

private:
    static constexpr float kFar = std::numeric_limits<float>::max();

    Vec2 low_{kFar, kFar};
    Vec2 high_{-kFar, -kFar};
};

// Sharing an edge is not meeting: 0 to 10 and 10 to 20 fail at 10 < 10.
bool meet(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

Rect enclosing(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

constexpr uint64_t kMixSeed = 0x9E3779B97F4A7C15;

// A hash of the words, each folded in by a multiply and a shift.
uint64_t mixed(uint64_t hash, std::span<const uint32_t> words) {
    // The multiply carries a word's bits only upward, so the shift brings the high half down again
    // before the next word. The order of the words counts.
    for (const uint32_t word : words) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCD;
        hash ^= hash >> 32;
    }
    return hash;
}

// Within a rectangle of whole pixels; the depth too when asked.
void clearToOpaqueBlack(const Rect& area, ColorMask mask, bool depth) {
    const bool color = mask == ColorMask::All;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
              static_cast<int>(area.height));
    // glClear obeys both the scissor and this mask, so AlphaOnly sets alpha to 1 and leaves the
    // colours. Scissor and mask stay changed afterwards, and applied_ must be reset before the
    // next applyState.
    glColorMask(color, color, color, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

// The whole pixels that a rectangle touches.
Rect coveredPixels(const Rect& rect) {
    // An edge pair of 0.2 and 3.1 becomes 0 and 4, so a pixel that is touched only in part is
    // included.
    return snapped(rect, std::floor, std::ceil);
}

// A few rectangles of the window that together hold every pixel added.
class Damage {
public:
    explicit Damage(const Rect& window) : window_(window) {}

    void add(const Rect& reach) {
        const Rect pixels = coveredPixels(reach).intersection(window_);
        if (pixels.empty()) return;
        // Joins the first area it meets. The grown area may then overlap another one, which is
        // left for areas() to settle.
        for (Rect& area : areas_) {
            if (meet(area, pixels)) {
                area = enclosing(area, pixels);
                return;
            }
        }
        areas_.push_back(pixels);
        // A fifth area is joined away at once, so no more than kMaxDamage are ever kept between
        // calls.
        if (areas_.size() > kMaxDamage) joinClosest();
    }

    // Those that overlap joined, or the whole window when they cover much of it.
    std::vector<Rect> areas() && {
        // A joined area is larger and may meet one that was already passed, so the search starts
        // over. It ends because each join removes an area. Afterwards no pixel belongs to two of
        // them.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < areas_.size() && !joined; ++i) {
                for (size_t j = i + 1; j < areas_.size() && !joined; ++j) {
                    if (!meet(areas_[i], areas_[j])) continue;
                    areas_[i] = enclosing(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + static_cast<ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
        const float covered = std::accumulate(areas_.begin(), areas_.end(), 0.0f,
                                              [](float sum, const Rect& rect) { return sum + area(rect); });
        // In a window of 1000 by 1000 pixels, areas of more than 600,000 pixels in all are
        // replaced by the window.
        if (covered > kWholeShare * window_.width * window_.height) return {window_};
        return std::move(areas_);
    }

private:
    static float area(const Rect& rect) { return rect.width * rect.height; }

    // The two whose join adds the fewest pixels to draw.
    void joinClosest() {
        std::pair<size_t, size_t> closest{0, 1};
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < areas_.size(); ++i) {
            for (size_t j = i + 1; j < areas_.size(); ++j) {
                // Negative where the two overlap by more than the join adds, which puts such a
                // pair first.
                const float added = area(enclosing(areas_[i], areas_[j])) - area(areas_[i]) - area(areas_[j]);
                if (added < least) least = added, closest = {i, j};
            }
        }
        areas_[closest.first] = enclosing(areas_[closest.first], areas_[closest.second]);
        // The second index is the higher one, so erasing it does not move the first.
        areas_.erase(areas_.begin() + static_cast<ptrdiff_t>(closest.second));
    }

    Rect window_;
    std::vector<Rect> areas_;
};

}  // namespace

Color4 premultiplied(Color3 color, uint8_t opacity) {
    // Adding 127 rounds to the nearest: channel 3 at opacity 128 gives (384 + 127) / 255 = 2,
    // where plain division would give 1. At opacity 255 a channel comes out unchanged.
    const auto scale = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

// Corners run from the bottom left through the bottom right and top right to the top left. Texture
// coordinates count downward, so the lower corners get maxY. The index buffer, coveredFirst and
// callers that colour single corners rely on this order.
Quad makeQuad(const Rect& rect, Color4 color, const Rect& texCoords) {
    return {{{{rect.x, rect.y}, color, {texCoords.x, texCoords.maxY()}},
             {{rect.maxX(), rect.y}, color, {texCoords.maxX(), texCoords.maxY()}},
             {{rect.maxX(), rect.maxY()}, color, {texCoords.maxX(), texCoords.y}},
             {{rect.x, rect.maxY()}, color, {texCoords.x, texCoords.y}}}};
}

// The product of two 3 by 3 matrices whose bottom rows are (wx, wy, w0): the result applies the
// inner transform first, then this one. With bottom rows of (0, 0, 1) on both sides it is the
// usual joining of affine transforms, and the row stays (0, 0, 1).
Renderer::Transform Renderer::Transform::after(const Transform& inner) const {
    const Affine& o = affine;
    const Affine& i = inner.affine;
    return {{o.a * i.a + o.c * i.b + o.tx * inner.wx, o.b * i.a + o.d * i.b + o.ty * inner.wx,
             o.a * i.c + o.c * i.d + o.tx * inner.wy, o.b * i.c + o.d * i.d + o.ty * inner.wy,
             o.a * i.tx + o.c * i.ty + o.tx * inner.w0, o.b * i.tx + o.d * i.ty + o.ty * inner.w0},
            wx * i.a + wy * i.b + w0 * inner.wx,
            wx * i.c + wy * i.d + w0 * inner.wy,
            wx * i.tx + wy * i.ty + w0 * inner.w0};
}

Renderer& Renderer::get() {
    // Never deleted, so no destructor runs during program exit, when other static objects may be
    // gone.
    static auto* instance = new Renderer;
    return *instance;
}

// Names from the old context mean nothing in a new one, so they are forgotten and not deleted:
// deleting could hit new objects that carry the same numbers. With the shown batches dropped too,
// the next frame is drawn whole.
void Renderer::resetContext() {
    ++contextId_;
    buffers_ = {};
    batchCount_ = drawnCount_ = shownCount_ = 0;
    canvas_ = {};
    keptSize_ = {};
    redrawAll_ = true;
    discardedTextures_.clear();
}

// Quads are compared by texture name, so new content under the same name would look like no
// change. Only a texture that is on show calls for a full redraw.
void Renderer::textureChanged(unsigned name) {
    const std::span<const Batch> shown(shown_.data(), shownCount_);
    if (std::ranges::any_of(shown, [name](const Batch& batch) { return batch.state.texture == name; }))
        redrawAll_ = true;
}

void Renderer::beginFrame(const Viewport& viewport) {
    if (!drawing_) return;
    frame_ = viewport.getFrameSize();
    const Rect area = wholePixels(viewport.area());
    const float scale = viewport.pixelsPerPoint();
    // The lowest transform takes points to window pixels: with a scale of 2 and an area starting
    // at 100, x = 50 lands on 200. pushScissor goes back to this entry for world coordinates.
    transforms_.assign(1, {{scale, 0, 0, scale, area.x, area.y}});
    scissors_.assign(1, area);
    fades_.clear();
    // The height is at least 1, because pushTransform divides by this distance.
    eyeDistance_ = std::max(area.height, 1.0f) * kEyeDistancePerHeight;
    colorMask_ = ColorMask::All;
    depthFunc_ = DepthFunc::LessEqual;
    depthTestedQuads_ = 0;
    alphaWritten_ = false;
    flushedEarly_ = false;
    batchCount_ = drawnCount_ = 0;
    stats_ = {};

    // Whatever is bound now counts as the screen. endFrame leaves the same framebuffer bound when
    // it is done with the canvas.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer_);
    glViewport(0, 0, static_cast<int>(frame_.width), static_cast<int>(frame_.height));
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    bindBuffers();
}

void Renderer::bindBuffers() {
    // The names are 0 at first use and after resetContext. Otherwise the index buffer keeps its
    // content from frame to frame.
    const bool fresh = buffers_[0] == 0;
    if (fresh) glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    if (fresh) {
        std::vector<GLushort> indices;
        for (size_t first = 0; first < kMaxQuads * 4; first += 4) {
            // Two triangles share the diagonal from corner 0 to corner 2. The second quad gets 4,
            // 5, 6 and 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }
    for (const GLuint attribute : {ShaderProgram::kPosition, ShaderProgram::kColor, ShaderProgram::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

// All batches lie in one vertex buffer, but the indices of a draw always start at 0. So the
// attributes are moved instead: after a batch of three quads, the next one starts at vertex 12.
void Renderer::pointAttributesAt(size_t firstVertex) {
    const auto describe = [firstVertex](GLuint attribute, int count, GLenum type, size_t offset) {
        // Byte attributes are normalised, so a colour channel of 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(ClipVertex),
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL's way
                              reinterpret_cast<const void*>(firstVertex * sizeof(ClipVertex) + offset));
    };
    describe(ShaderProgram::kPosition, 4, GL_FLOAT, offsetof(ClipVertex, x));
    describe(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color));
    describe(ShaderProgram::kTexCoord, 2, GL_FLOAT, offsetof(ClipVertex, texCoord));
}

void Renderer::endFrame() {
    if (!drawing_) return;
    const Rect window{0, 0, frame_.width, frame_.height};
    const std::span<const Batch> batches(batches_.data(), batchCount_);
    bool onCanvas = onCanvas_;
    if (flushedEarly_) {
        flush();
        // A compositor would show the desktop through whatever masks have left in the alpha channel.
        if (alphaWritten_) clearToOpaqueBlack(window, ColorMask::AlphaOnly, false);
    } else {
        // Has to come before the look at redrawAll_ below, which it sets when it makes a new
        // canvas.
        const bool kept = bindTarget();
        onCanvas = kept && !screenKept_;
        // Comparing makes sense only if the target still holds the last frame; otherwise the
        // window is the one area.
        const std::vector<Rect> areas = kept && !redrawAll_ ? damage() : std::vector{window};
        // Without areas nothing changed, and neither vertices nor draws are sent.
        if (!areas.empty()) sendVertices(batches);
        for (const Rect& area : areas) {
            // Depth matters only to quads tested against it, which find it cleared in the areas of their frame.
            if (depthTestedQuads_ > 0 || !coveredFirst(batches, area)) clearToOpaqueBlack(area, ColorMask::All, true);
            drawBatches(batches, area);
            if (alphaWritten_) clearToOpaqueBlack(area, ColorMask::AlphaOnly, false);
        }
    }
    // Done even if nothing was drawn: only the canvas is known to hold the last frame, not the
    // screen's own buffer.
    if (onCanvas) present();
    stats_.batches = static_cast<int>(batchCount_);
    // What quads drawn early showed may have changed before the frame's end.
    redrawAll_ = flushedEarly_;
    // This frame becomes the one that the next is compared with. The older batches come back with
    // their memory, which batchFor fills again.
    std::swap(batches_, shown_);
    shownCount_ = std::exchange(batchCount_, 0);
    drawnCount_ = 0;
    // Deleted only now, after the draws of this frame that may still have used them.
    glDeleteTextures(static_cast<int>(discardedTextures_.size()), discardedTextures_.data());
    discardedTextures_.clear();
}

// Tells whether clearing the area can be saved, because the first batch that draws there holds an
// opaque quad over all of it. Looking at the first batch is enough: anything behind a later one
// would already have been mixed with old pixels.
bool Renderer::coveredFirst(std::span<const Batch> batches, const Rect& area) const {
    const auto first = std::ranges::find_if(batches, [&](const Batch& batch) {
        return meet(batch.reach, area) && !batch.state.scissor.intersection(area).empty();
    });
    if (first == batches.end()) return false;
    const State& state = first->state;
    // Blending would let the old content through, a colour mask would keep part of it, and a depth
    // test or a narrower scissor could leave pixels out.
    if (state.blend != kBlendReplace || state.colorMask != ColorMask::All || state.depthTest ||
        state.scissor.intersection(area) != area) {
        return false;
    }
    const auto covers = [&](std::span<const ClipVertex> corners) {
        // As made, from the bottom left and round; a turned or rotated quad is no rectangle of the window.
        const auto& [a, b, c, d] = std::tie(corners[0], corners[1], corners[2], corners[3]);
        if (a.w != 1 || b.w != 1 || c.w != 1 || d.w != 1 || a.y != b.y || c.y != d.y || a.x != d.x || b.x != c.x) {
            return false;
        }
        // Back from clip coordinates, which run from -1 to 1: in a window 800 wide, x = 0 is pixel
        // 400.
        const auto pixelX = [&](float x) { return (x + 1) / 2 * frame_.width; };
        const auto pixelY = [&](float y) { return (y + 1) / 2 * frame_.height; };
        const Rect pixels{pixelX(std::min(a.x, b.x)), pixelY(std::min(a.y, d.y)),
                          pixelX(std::max(a.x, b.x)) - pixelX(std::min(a.x, b.x)),
                          pixelY(std::max(a.y, d.y)) - pixelY(std::min(a.y, d.y))};
        return pixels.intersection(area) == area;
    };
    // Any quad of the batch will do. None of them blends, so the covering one leaves nothing of
    // what was there before it.
    for (size_t quad = 0; quad < first->quads(); ++quad) {
        if (covers(std::span(first->vertices).subspan(quad * 4, 4))) return true;
    }
    return false;
}

// Returns whether the target can be built upon. A kept screen can if its size equals that of the
// last frame drawn to it, so the first frame and a resized one give false.
bool Renderer::bindTarget() {
    if (!screenKept_) return bindCanvas();
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    return std::exchange(keptSize_, frame_) == frame_;
}

bool Renderer::bindCanvas() {
    // A failure is remembered until resetContext, so that the canvas is not built in vain each
    // frame. Drawing then goes straight to the screen, whole every time.
    if (canvas_.failed || frame_.width < 1 || frame_.height < 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
        return false;
    }
    if (canvas_.framebuffer == 0 || canvas_.size != frame_) {
        // GL ignores the name 0, so this also serves when there is no canvas yet.
        glDeleteFramebuffers(1, &canvas_.framebuffer);
        glDeleteRenderbuffers(1, &canvas_.depth);
        glDeleteTextures(1, &canvas_.texture);
        canvas_ = {.size = frame_};
        const auto width = static_cast<int>(frame_.width);
        const auto height = static_cast<int>(frame_.height);
        glGenTextures(1, &canvas_.texture);
        glBindTexture(GL_TEXTURE_2D, canvas_.texture);
        // Copied pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Without data the content is undefined until redrawAll_, set below, has the window
        // cleared and drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &canvas_.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, canvas_.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
        glGenFramebuffers(1, &canvas_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas_.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvas_.depth);
        // Creating the canvas changed the bound texture, so the remembered GL state no longer
        // holds.
        applied_.reset();
        redrawAll_ = true;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glDeleteFramebuffers(1, &canvas_.framebuffer);
            glDeleteRenderbuffers(1, &canvas_.depth);
            glDeleteTextures(1, &canvas_.texture);
            canvas_ = {.failed = true};
            glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
            return false;
        }
        // A software driver makes its code for clearing part of a picture when first asked, which takes milliseconds:
        // here, rather than in the first frame that changes only a little.
        clearToOpaqueBlack({0, 0, 1, 1}, ColorMask::All, true);
        clearToOpaqueBlack({0, 0, 1, 1}, ColorMask::AlphaOnly, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    return true;
}

// Finds the areas where this frame differs from the one shown. Equal quads at the start and end of
// both lists are taken off first, then the middle is walked through in step. A quad without a
// partner damages its own reach: a new one where it appears, an old one where it has to vanish, so
// a moved quad damages both places.
std::vector<Rect> Renderer::damage() const {
    struct Drawn {
        const Batch* batch;
        size_t quad;
        // Tells most unequal quads apart at once: the look-ahead below compares many pairs.
        uint64_t key;

        std::span<const ClipVertex> corners() const { return std::span(batch->vertices).subspan(quad * 4, 4); }
        bool operator==(const Drawn& other) const {
            // Equal keys alone prove nothing, as hashes can collide, so state and corners are
            // compared as well.
            return key == other.key && batch->state == other.batch->state &&
                   std::ranges::equal(corners(), other.corners());
        }
        const Rect& reach() const { return batch->reaches[quad]; }
    };
    const auto inOrder = [](std::span<const Batch> batches) {
        std::vector<Drawn> quads;
        for (const Batch& batch : batches) {
            const State& state = batch.state;
            // The scissor is not part of the key. Quads that differ only in it share a key and are
            // told apart by the comparison of states.
            const std::array<uint32_t, 6> stateWords{state.texture,
                                                     state.program,
                                                     static_cast<uint32_t>(state.blend.src),
                                                     static_cast<uint32_t>(state.blend.dst),
                                                     static_cast<uint32_t>(state.colorMask),
                                                     state.depthTest};
            const uint64_t stateKey = mixed(kMixSeed, stateWords);
            for (size_t i = 0; i < batch.quads(); ++i) {
                Drawn drawn{&batch, i, stateKey};
                static_assert(sizeof(ClipVertex) % sizeof(uint32_t) == 0, "a vertex is whole words");
                std::array<uint32_t, sizeof(ClipVertex) * 4 / sizeof(uint32_t)> words;
                // The hash sees bits, not values: 0 and -0 get different keys though they are
                // equal numbers. That costs a redraw at most.
                std::memcpy(words.data(), drawn.corners().data(), sizeof(words));
                drawn.key = mixed(stateKey, words);
                quads.push_back(drawn);
            }
        }
        return quads;
    };
    const std::vector<Drawn> now = inOrder({batches_.data(), batchCount_});
    const std::vector<Drawn> before = inOrder({shown_.data(), shownCount_});

    // Quads are paired with equal ones, in order; the rest must be drawn again. Where each quad of a pixel has its
    // pair, it is drawn by the same quads in the same order as before.
    const size_t shorter = std::min(now.size(), before.size());
    size_t head = 0;
    while (head < shorter && now[head] == before[head]) ++head;
    // Limited to what the head left over, so that no quad is counted twice. For A A before and A A
    // A now, the head takes two, the tail none, and one A is new.
    size_t tail = 0;
    while (tail < shorter - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail]) ++tail;
    const std::span<const Drawn> changed = std::span(now).subspan(head, now.size() - head - tail);
    const std::span<const Drawn> replaced = std::span(before).subspan(head, before.size() - head - tail);

    Damage damage({0, 0, frame_.width, frame_.height});
    // Between, quads that came or went shift the rest: look a little ahead in both for the next pair. The quads of
    // each are sorted by key, so that a scrolled list, where nothing pairs, costs no more than one that stands.
    using Index = std::vector<std::pair<uint64_t, size_t>>;
    const auto indexOf = [](std::span<const Drawn> quads) {
        Index index(quads.size());
        // Sorting by key and then position puts equal quads next to each other, the earliest
        // first.
        for (size_t k = 0; k < quads.size(); ++k) index[k] = {quads[k].key, k};
        std::ranges::sort(index);
        return index;
    };
    // The distance from `from` to the next quad equal to `quad`, or to the end.
    const auto pairAhead = [](const Index& index, std::span<const Drawn> in, size_t from, const Drawn& quad) {
        const size_t end = std::min(in.size(), from + kLookAheadQuads);
        // Starts at the first entry with this key behind `from`, and stops at another key or at
        // the end of the look-ahead.
        for (auto at = std::ranges::lower_bound(index, std::pair{quad.key, from + 1});
             at != index.end() && at->first == quad.key && at->second < end; ++at) {
            if (in[at->second] == quad) return at->second - from;
        }
        // A pair found is always nearer than this, so the callers can read it as "none".
        return in.size() - from;
    };
    const Index changedIndex = indexOf(changed);
    const Index replacedIndex = indexOf(replaced);
    size_t i = 0;
    size_t j = 0;
    while (i < changed.size() && j < replaced.size()) {
        if (changed[i] == replaced[j]) {
            ++i, ++j;
            continue;
        }
        // `came` counts the new quads that lie before the partner of the old one; `went` counts
        // the old quads that lie before the partner of the new one.
        const size_t came = pairAhead(changedIndex, changed, i, replaced[j]);
        const size_t went = pairAhead(replacedIndex, replaced, j, changed[i]);
        const bool cameFound = came < changed.size() - i;
        // The nearer partner wins. With X B Y now and B Z before, B is found one ahead, so X is
        // damaged and B pairs. Y and Z then find no partner, and both are damaged.
        if (cameFound && (came <= went || went == replaced.size() - j)) {
            for (const size_t end = i + came; i < end; ++i) damage.add(changed[i].reach());
        } else if (went < replaced.size() - j) {
            for (const size_t end = j + went; j < end; ++j) damage.add(replaced[j].reach());
        } else {
            damage.add(changed[i++].reach());
            damage.add(replaced[j++].reach());
        }
    }
    // One list has run out, so what remains of the other came or went without a partner.
    for (; i < changed.size(); ++i) damage.add(changed[i].reach());
    for (; j < replaced.size(); ++j) damage.add(replaced[j].reach());
    return std::move(damage).areas();
}

void Renderer::present() {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    const Rect window{0, 0, frame_.width, frame_.height};
    // The bound framebuffer and the clears have left GL in another state than the one remembered.
    applied_.reset();
    applyState({canvas_.texture, ShaderProgram::textured().glName(), kBlendReplace, ColorMask::All, false, window});
    constexpr Color4 kWhite{255, 255, 255, 255};
    // Given in clip coordinates, so no transform applies. The canvas has its bottom row first, so
    // (0, 0) belongs to the bottom left, unlike in makeQuad.
    vertices_ = {{-1, -1, 0, 1, kWhite, {0, 0}},
                 {1, -1, 0, 1, kWhite, {1, 0}},
                 {1, 1, 0, 1, kWhite, {1, 1}},
                 {-1, 1, 0, 1, kWhite, {0, 1}}};
    // Replaces the frame's vertices in the buffer, which is why this must follow the last batch.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(ClipVertex), vertices_.data(), GL_STREAM_DRAW);
    pointAttributesAt(0);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.pixels += static_cast<double>(window.width) * window.height;
    // The canvas is drawn into next; it must not stay bound where a program could read it.
    glBindTexture(GL_TEXTURE_2D, 0);
    applied_.reset();
}

Image Renderer::readPixels() {
    Image image{static_cast<int>(frame_.width), static_cast<int>(frame_.height)};
    if (image.width <= 0 || image.height <= 0) return {};
    // Quads still waiting in batches would otherwise be absent from the picture.
    flush();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](ptrdiff_t y) { return image.pixels.begin() + y * image.width; };
    // GL delivers the bottom row first, an Image holds the top row first. Of five rows, 0 and 4
    // and then 1 and 3 change places; the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::pushTransform(const Affine& nodeToParent, float orbitDegrees, Vec2 pivot) {
    if (!drawing_) return;
    // The node's own transform applies first, then that of its parent.
    transforms_.push_back(transforms_.back().after({nodeToParent}));
    if (orbitDegrees == 0) return;

    // Seen from straight in front of the pivot, a point dx beside it lies at dx cos, and dx sin nearer to the eye.
    const float angle = orbitDegrees * std::numbers::pi_v<float> / 180;
    const Transform toPivot{{1, 0, 0, 1, pivot.x, pivot.y}};
    // Turning changes w, by which GL divides. At 30 degrees, 100 pixels beside the pivot and with
    // the eye 1000 away, w is 1 - 50 / 1000 = 0.95, and the point is drawn that much larger.
    // pixelScale turns the node's units into the pixels of the eye distance.
    const Transform turn{{std::cos(angle), 0, 0, 1, 0, 0}, -std::sin(angle) * pixelScale() / eyeDistance_};
    const Transform fromPivot{{1, 0, 0, 1, -pivot.x, -pivot.y}};
    // To be read from the right: the pivot moves to the origin, the turn happens there, and the
    // pivot moves back before the node's transform applies.
    transforms_.back() = transforms_.back().after(toPivot).after(turn).after(fromPivot);
}

void Renderer::popTransform() {
    // The lowest entry stays even if pops outnumber pushes, since other methods read the top
    // without asking.
    if (transforms_.size() > 1) transforms_.pop_back();
}

void Renderer::pushScissor(const Rect& world) {
    if (!drawing_) return;
    // World coordinates pass through the base transform alone, whatever nodes have been pushed. An
    // empty rectangle is still pushed, so that nothing shows and the pop finds its entry.
    const Rect pixels = world.empty() ? Rect{} : wholePixels(transforms_.front().affine.apply(world));
    // Cut with the scissor around it, so a nested one can only narrow what is visible.
    scissors_.push_back(scissors_.back().intersection(pixels));
}

void Renderer::popScissor() {
    if (scissors_.size() > 1) scissors_.pop_back();
}

void Renderer::pushEdgeFade(const Rect& rect, float left, float right) {
    if (!drawing_) return;
    const Transform& transform = transforms_.back();
    const Rect pixels = transform.affine.apply(rect);
    // The fade widths are given in the node's units, while the fade is evaluated in window pixels.
    const float scale = std::abs(transform.affine.a);
    // A turned space keeps its clip and gets no fade; the entry still pairs with its pop.
    if (!transform.isFlat() || transform.affine.b != 0 || transform.affine.c != 0) {
        fades_.push_back({});
        return;
    }
    fades_.push_back({pixels.x, pixels.x + pixels.width, left * scale, right * scale});
}

void Renderer::popEdgeFade() {
    if (!fades_.empty()) fades_.pop_back();
}

float Renderer::EdgeFade::at(float x) const {
    float share = 1;
    // With a width of 20 from the left edge at 0, x = 5 gives 0.25, and anything left of the edge
    // gives 0. A width of 0 is skipped, which also avoids dividing by it.
    if (leftWidth > 0) share *= std::clamp((x - left) / leftWidth, 0.0f, 1.0f);
    if (rightWidth > 0) share *= std::clamp((right - x) / rightWidth, 0.0f, 1.0f);
    return share;
}

bool Renderer::mayShow(const Rect& rect) const {
    if (!drawing_) return false;
    const Transform& transform = transforms_.back();
    // For a turned space the affine part alone does not tell where a point ends up, so the answer
    // is a cautious yes.
    return !transform.isFlat() || !transform.affine.apply(rect).intersection(scissors_.back()).empty();
}

float Renderer::pixelScale() const {
    // A turn leaves the vertical axis as long as it was.
    const Affine& affine = transforms_.back().affine;
    return std::hypot(affine.c, affine.d);
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const Transform& transform = transforms_.back();
    const Affine& affine = transform.affine;
    if (!transform.isFlat() || affine.b != 0 || affine.c != 0 || affine.a == 0 || affine.d == 0) return point;
    const Vec2 pixel = affine.apply(point);
    // The shift is found in pixels and divided back into units. At a scale of 2, 5.3 lies at pixel
    // 10.6, moves by 0.4 / 2 and becomes 5.5, which is pixel 11. The zero scales excluded above
    // could not be divided by.
    return point + Vec2{(std::round(pixel.x) - pixel.x) / affine.a, (std::round(pixel.y) - pixel.y) / affine.d};
}

// Settles all that decides which batch a quad may join. Only quads in a turned space are tested
// for depth; flat ones go by drawing order.
Renderer::State Renderer::stateFor(const Quad& quad, const Material& material) const {
    ShaderProgram& standard = material.texture ? ShaderProgram::textured() : ShaderProgram::solid();
    State state{material.texture ? material.texture->glName() : 0,
                (material.program ? *material.program : standard).glName(),
                material.blend,
                colorMask_,
                depthFunc_ == DepthFunc::LessEqual && !transforms_.back().isFlat(),
                scissors_.back()};

    // Blending is much of the cost of a pixel in software, and an opaque quad looks the same without it.
    const bool opaque = !material.program && (!material.texture || material.texture->isOpaque()) &&
                        std::all_of(quad.begin(), quad.end(), [](const Vertex& v) { return v.color.a == 255; });
    // At alpha 1 the normal blend is source times 1 plus target times 0, the same as replacing. A
    // custom program may put out any alpha, so its quads keep their blending.
    if (opaque && state.blend == kBlendNormal) state.blend = kBlendReplace;
    return state;
}

void Renderer::drawQuad(const Quad& quad, const Material& material) {
    if (!drawing_) return;
    const Transform& transform = transforms_.back();
    std::array<Vec2, 4> pixels;
    Extent extent;
    for (size_t i = 0; i < quad.size(); ++i) {
        pixels[i] = transform.affine.apply(quad[i].position);
        extent.add(pixels[i]);
    }
    // Quads that cannot be seen are dropped before they cost a batch. The corners of a turned quad
    // are not yet divided by w, so for them only an empty scissor is certain.
    if (transform.isFlat() ? !extent.overlaps(scissors_.back()) : scissors_.back().empty()) return;

    Quad faded;
    if (!fades_.empty()) {
        faded = quad;
        for (size_t i = 0; i < faded.size(); ++i) {
            float share = 1;
            // Evaluated at the corners only; GL shades evenly between them. Overlapping fades
            // multiply.
            for (const EdgeFade& fade : fades_) share *= fade.at(pixels[i].x);
            Color4& color = faded[i].color;
            const auto scaled = [share](uint8_t channel) { return static_cast<uint8_t>(std::lround(channel * share)); };
            // Colour and alpha shrink alike, which keeps a premultiplied colour premultiplied.
            color = {scaled(color.r), scaled(color.g), scaled(color.b), scaled(color.a)};
        }
    }
    const Quad& shown = fades_.empty() ? quad : faded;

    const State state = stateFor(shown, material);
    // Without a GL name for the program or the texture there is nothing to draw with.
    if (state.program == 0 || (material.texture && state.texture == 0)) return;
    if (state.depthTest) ++depthTestedQuads_;
    // Asks for the blend that was requested, not the one chosen in stateFor: an opaque quad
    // switched to replacing writes alpha 1 anyway. Normal blending keeps an alpha of 1 too, as a +
    // (1 - a) = 1.
    alphaWritten_ |= material.blend != kBlendNormal;

    // A turned quad is known to stay within the scissor only.
    Batch& batch = batchFor(state, transform.isFlat() ? extent.within(state.scissor, kReachMargin) : state.scissor);
    const float bias = kDepthBias * static_cast<float>(depthTestedQuads_);
    for (size_t i = 0; i < quad.size(); ++i) {
        const float w = transform.w(quad[i].position);
        // Points nearer to the eye have a smaller w and so a smaller depth. GL divides by w
        // afterwards, so the bias is multiplied by it here and comes out the same at each corner.
        const float z = state.depthTest ? (w - 1) / 2 - bias * w : 0;
        // After the division by w this is 2 * x / width - 1 for the final pixel x: at w = 1, pixel
        // 400 of 800 gives 0.
        batch.vertices.push_back({2 * pixels[i].x / frame_.width - w, 2 * pixels[i].y / frame_.height - w, z, w,
                                  shown[i].color, shown[i].texCoord});
    }
    ++stats_.quads;
}

bool Renderer::Batch::overlaps(const Rect& pixels) const {
    // The box around the whole batch rules most cases out before its quads are tested one by one.
    return meet(reach, pixels) && std::ranges::any_of(reaches, [&](const Rect& other) { return meet(other, pixels); });
}

// Finds a batch that a quad may join, or opens a new one. Joining an earlier batch means being
// drawn before those after it, so the quad must be clear of each batch it passes on the way back.
Renderer::Batch& Renderer::batchFor(const State& state, const Rect& reach) {
    size_t passed = 0;
    // Batches already drawn by a flush lie below drawnCount_ and must not grow any more.
    for (size_t i = batchCount_; i-- > drawnCount_ && batchCount_ - i <= kLookBackBatches;) {
        Batch& batch = batches_[i];
        if (batch.state == state) {
            // The index buffer reaches no further than this many quads.
            if (batch.quads() == kMaxQuads) break;
            batch.reaches.push_back(reach);
            batch.reach = enclosing(batch.reach, reach);
            return batch;
        }
        passed += batch.quads();
        // Past an overlapping batch, the quad would end up beneath something it has to cover.
        if (passed > kLookBackQuads || batch.overlaps(reach)) break;
    }
    // Batches are reused across frames with the memory of their vertices. Adding one may move them
    // all, so a reference returned earlier is good only until the next call.
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.state = state;
    batch.vertices.clear();
    batch.reaches.assign(1, reach);
    batch.reach = reach;
    return batch;
}

void Renderer::applyState(const State& state) {
    // Only what differs from the last state is sent to GL. Without a remembered state everything
    // is set, so code that changes GL directly must reset applied_.
    const std::optional<State> was = std::exchange(applied_, state);
    if (!was || was->program != state.program) glUseProgram(state.program);
    if (!was || was->texture != state.texture) glBindTexture(GL_TEXTURE_2D, state.texture);
    if (!was || was->blend != state.blend) {
        // Replacing is the same as not blending, so blending is switched off for it.
        setEnabled(GL_BLEND, state.blend != kBlendReplace);
        glBlendFunc(glFactor(state.blend.src), glFactor(state.blend.dst));
    }
    if (!was || was->colorMask != state.colorMask) {
        const bool color = state.colorMask == ColorMask::All;
        glColorMask(color, color, color, GL_TRUE);
    }
    if (!was || was->depthTest != state.depthTest) setEnabled(GL_DEPTH_TEST, state.depthTest);
    if (!was || was->scissor != state.scissor) {
        const Rect& box = state.scissor;
        // A scissor of the whole window cuts nothing, and the test can be off.
        setEnabled(GL_SCISSOR_TEST, box != Rect{0, 0, frame_.width, frame_.height});
        glScissor(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                  static_cast<int>(box.height));
    }
}

void Renderer::finish() {
    if (!drawing_) return;
    // GL knows nothing of the waiting batches, so they must be sent before waiting for it to
    // finish.
    flush();
    glFinish();
}

void Renderer::flush() {
    if (!drawing_ || drawnCount_ == batchCount_) return;
    const Rect window{0, 0, frame_.width, frame_.height};
    // The first flush of a frame picks and clears the target, which endFrame then leaves out.
    // Later ones draw on top.
    if (!flushedEarly_) {
        flushedEarly_ = true;
        // bindTarget stands first because it must run in both cases. The result tells endFrame
        // whether a canvas has to be copied to the screen.
        onCanvas_ = bindTarget() && !screenKept_;
        clearToOpaqueBlack(window, ColorMask::All, true);
    }
    const std::span<const Batch> batches(batches_.data() + drawnCount_, batchCount_ - drawnCount_);
    sendVertices(batches);
    drawBatches(batches, window);
    // From here on batchFor opens new batches, and the next flush starts after these.
    drawnCount_ = batchCount_;
}

// Puts the vertices of all batches behind one another. drawBatches must be given the same batches
// in the same order, as it finds them by counting.
void Renderer::sendVertices(std::span<const Batch> batches) {
    vertices_.clear();
    for (const Batch& batch : batches) vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(ClipVertex), vertices_.data(), GL_STREAM_DRAW);
}

void Renderer::drawBatches(std::span<const Batch> batches, const Rect& area) {
    // Textures are bound, and clears change the scissor, between draws.
    applied_.reset();
    size_t first = 0;
    for (const Batch& batch : batches) {
        State state = batch.state;
        // Keeps each draw inside the area, so that pixels outside it stay as they were in the last
        // frame.
        state.scissor = state.scissor.intersection(area);
        if (meet(batch.reach, area) && !state.scissor.empty()) {
            applyState(state);
            pointAttributesAt(first);
            // Six indices make the two triangles of a quad.
            glDrawElements(GL_TRIANGLES, static_cast<int>(batch.quads() * 6), GL_UNSIGNED_SHORT, nullptr);
            ++stats_.drawCalls;
            for (const Rect& reach : batch.reaches) {
                // An estimate from boxes: a pixel under several quads is counted for each of them.
                const Rect painted = reach.intersection(state.scissor);
                stats_.pixels += static_cast<double>(painted.width) * painted.height;
            }
        }
        // Counts for skipped batches too, whose vertices are in the buffer all the same.
        first += batch.vertices.size();
    }
}

}  // namespace dugout
