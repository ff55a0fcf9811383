/*
 * Keeps rasterized glyphs in one square texture and tells, for a font, glyph index and size, where
 * to draw the glyph and which part of the texture to sample. A miss rasterizes the glyph, finds it
 * a place on the current shelf and uploads it. Places are not freed singly: a full texture or a
 * new context id drops all entries at once.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace dugout {
namespace {

constexpr int kSide = 2048;

Rect rectOf(int x, int y, int width, int height, float unit = 1) {
    const auto scaled = [unit](int pixels) { return static_cast<float>(pixels) * unit; };
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

// A clear pixel all round keeps filtering from picking up a neighbour, or whatever lay there before.
Image withMargin(const Image& image) {
    Image padded{image.width + 2, image.height + 2};
    padded.pixels.assign(static_cast<size_t>(padded.width) * padded.height, {.a = 0});
    for (ptrdiff_t y = 0; y < image.height; ++y) {
        std::copy_n(image.pixels.begin() + y * image.width, image.width,
                    padded.pixels.begin() + (y + 1) * padded.width + 1);
    }
    return padded;
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Font*>()(key.font) ^ (static_cast<size_t>(key.quarterPixels) << 16 | key.index);
}

GlyphAtlas::GlyphAtlas() : texture_(new Texture({kSide, kSide})) {}

GlyphAtlas& GlyphAtlas::get() {
    static auto* instance = new GlyphAtlas;
    return *instance;
}

const GlyphAtlas::Entry& GlyphAtlas::find(Font& font, unsigned index, float pixelsPerEm) {
    // A change of context id forgets all entries, so that each glyph is written again under the
    // new one.
    if (const int context = Renderer::get().contextId(); std::exchange(contextId_, context) != context) clear();

    // Sizes are rounded to quarter pixels, and to one pixel at least: 12.2 and 12.3 both give 49
    // and share a glyph rasterized at 12.25.
    const Key key{&font, index, std::max(static_cast<int>(std::lround(pixelsPerEm * 4)), 4)};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    const Entry entry = add(font, index, static_cast<float>(key.quarterPixels) / 4);
    return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::add(Font& font, unsigned index, float pixelsPerEm) {
    const auto [image, left, top] = font.rasterize(index, pixelsPerEm);
    // A blank takes no room, but its empty entry is still cached by the caller.
    if (image.pixels.empty()) return {};

    const Image padded = withMargin(image);
    makeRoom(padded.width, padded.height);
    texture_->write(x_, shelfTop_, padded);
    // Both rectangles leave out the margin. The box starts at its bottom edge: a top of 9 and a
    // height of 12 give -3.
    const Entry entry{rectOf(left, top - image.height, image.width, image.height),
                      rectOf(x_ + 1, shelfTop_ + 1, image.width, image.height, 1.0f / kSide)};
    x_ += padded.width;
    shelfHeight_ = std::max(shelfHeight_, padded.height);
    return entry;
}

void GlyphAtlas::makeRoom(int width, int height) {
    if (x_ + width > kSide) {
        x_ = 0;
        shelfTop_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfTop_ + height > kSide) {
        // Quads that are still waiting refer to the glyphs about to be overwritten, and those on screen showed them.
        Renderer::get().flush();
        Renderer::get().redrawAll();
        clear();
    }
}

void GlyphAtlas::clear() {
    entries_.clear();
    x_ = shelfTop_ = shelfHeight_ = 0;
}

}  // namespace dugout
