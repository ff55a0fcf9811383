#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace dugout {

class Font;

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

struct TextStyle {
    float fontSize = 0;
    // A width makes lines wrap; a height drops the lines after the first that do not fit. 0 follows the text.
    Size dimensions;
    TextAlignment horizontal = TextAlignment::Center;
    VerticalTextAlignment vertical = VerticalTextAlignment::Top;
};

// A text set in a font. It is measured in points and does not depend on the window.
struct TextLayout {
    struct Glyph {
        unsigned index;
        // From the line's origin.
        float x;
    };
    struct Line {
        // The left end of the baseline.
        Vec2 origin;
        float width = 0;
        std::vector<Glyph> glyphs;
    };

    TextLayout() = default;
    // Lines break at line feeds, at blanks, and within a word only when it is wider than the box.
    TextLayout(std::string_view text, Font& font, const TextStyle& style);

    std::vector<Line> lines;
    Size size;
    // The part of `size` that the lines take up.
    Rect textBounds;
    // Whether the box was too low for all of the lines.
    bool truncated = false;
};

}  // namespace dugout
