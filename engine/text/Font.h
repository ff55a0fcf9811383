#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Image.h"

struct FT_FaceRec_;

namespace dugout {

// A TrueType face. Its measures are unhinted and in ems, so they scale to any size.
class Font {
public:
    struct Glyph {
        // 0 when the font lacks the character.
        unsigned index = 0;
        float advance = 0;
    };
    struct Bitmap {
        // White, with the coverage as alpha.
        Image image;
        // From the pen on the baseline to the image's top left, y upward.
        int left = 0;
        int top = 0;
    };

    // A font stays loaded for good. Null, and a diagnostic, when it cannot be loaded.
    static Font* get(const std::string& path);

    float ascent() const;
    float lineHeight() const;
    // A character that the font lacks is a diagnostic, and half an em wide.
    Glyph glyph(char32_t code);
    Bitmap rasterize(unsigned index, float pixelsPerEm);

private:
    // Text smaller than this, in pixels to the em, is fitted to the pixel grid both ways.
    static constexpr float kGridFittedBelow = 12;

    Font(FT_FaceRec_* face, std::string path) : face_(face), path_(std::move(path)) {}
    // The load flags that fit a glyph of this size to the pixels.
    static int hinting(float pixelsPerEm);

    FT_FaceRec_* face_;
    std::string path_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    float pixelsPerEm_ = 0;
};

}  // namespace dugout
