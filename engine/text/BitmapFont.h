#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"

namespace dugout {

// A font of ready-made pictures, described by a text ".fnt" file with one page.
struct BitmapFont {
    struct Character {
        // In the image, from its top left.
        Rect rect;
        // From the pen at the top of the line, y downward.
        Vec2 offset;
        float advance = 0;
    };

    // A font stays loaded for good. Null, and a diagnostic, when it cannot be loaded.
    static const BitmapFont* get(const std::string& path);

    std::string path;
    std::string imagePath;
    float lineHeight = 0;
    std::map<char32_t, Character> characters;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

}  // namespace dugout
