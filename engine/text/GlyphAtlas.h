#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace dugout {

class Font;

// The one texture that holds the glyphs of every font and size, so that labels share a batch. It fills on demand and
// starts over when it is full. Needs the GL context.
class GlyphAtlas {
public:
    struct Entry {
        // In pixels from the pen on the baseline; empty for a blank.
        Rect box;
        Rect texCoords;
    };

    // Larger text is magnified.
    static constexpr float kMaxPixelsPerEm = 256;

    static GlyphAtlas& get();

    // The entry holds until the next call.
    const Entry& find(Font& font, unsigned index, float pixelsPerEm);
    Texture* texture() const { return texture_; }

private:
    struct Key {
        const Font* font;
        unsigned index;
        int quarterPixels;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    GlyphAtlas();
    Entry add(Font& font, unsigned index, float pixelsPerEm);
    void makeRoom(int width, int height);
    void clear();

    Ref<Texture> texture_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    // Glyphs go left to right on shelves.
    int x_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int contextId_ = 0;
};

}  // namespace dugout
