/*
 * Turns UTF-8 text into positioned glyphs. The text is decoded and split at line feeds, each
 * paragraph is cut into lines by width, and lines beyond the box's height are dropped. Only then
 * are missing dimensions, the text's bounds and each line's origin worked out. Measures in ems are
 * multiplied by the font size, and y points up, so later lines have lower baselines.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace dugout {
namespace {

// Keeps rounding errors from costing a box made to measure a line, or a size a whole point.
constexpr float kSlack = 0.01f;

// Sets as much of a paragraph as fits one line, and takes that off the paragraph.
TextLayout::Line takeLine(std::u32string_view& paragraph, Font& font, const TextStyle& style) {
    // The state of the line just before a blank, to go back to when a later character overflows.
    struct Break {
        size_t characters = 0;
        size_t glyphs = 0;
        float width = 0;
    };

    const float maxWidth = style.dimensions.width;
    TextLayout::Line line;
    Break lastBlank;
    size_t taken = 0;
    for (; taken < paragraph.size(); ++taken) {
        const char32_t code = paragraph[taken];
        const bool blank = code == ' ';
        // Only the first blank of a run counts, so the width of a wrapped line leaves out the
        // blanks at its end.
        if (blank && taken > 0 && paragraph[taken - 1] != ' ') lastBlank = {taken, line.glyphs.size(), line.width};

        const Font::Glyph glyph = font.glyph(code);
        const float end = line.width + glyph.advance * style.fontSize;
        // The first character is taken however narrow the box is; otherwise the caller's loop
        // would never end.
        if (maxWidth > 0 && end > maxWidth + kSlack && taken > 0) {
            if (lastBlank.characters > 0) {
                taken = lastBlank.characters;
                line.glyphs.resize(lastBlank.glyphs);
                line.width = lastBlank.width;
            }
            // Blanks at the break are dropped. When "ab  cd" overflows at d, this goes back to 2
            // and on to 4, so the next line starts at c.
            taken = std::min(paragraph.find_first_not_of(' ', taken), paragraph.size());
            break;
        }
        if (!blank && glyph.index != 0) line.glyphs.push_back({glyph.index, line.width});
        line.width = end;
    }
    paragraph.remove_prefix(taken);
    return line;
}

std::vector<TextLayout::Line> breakLines(std::string_view text, Font& font, const TextStyle& style) {
    std::u32string codes = decodeUtf8(text);
    std::replace(codes.begin(), codes.end(), U'\t', U' ');
    // Carriage returns go too, so a CR LF pair is one break.
    std::erase_if(codes, [](char32_t code) { return code < ' ' && code != '\n'; });

    std::vector<TextLayout::Line> lines;
    for (std::u32string_view rest = codes; !rest.empty();) {
        std::u32string_view paragraph = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(paragraph.size() + 1, rest.size()));
        // Runs once even for an empty paragraph, so two line feeds in a row leave an empty line.
        // One at the very end of the text adds none.
        do {
            lines.push_back(takeLine(paragraph, font, style));
        } while (!paragraph.empty());
    }
    return lines;
}

// The share of the spare room that goes before the text.
float leadingShare(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

float leadingShare(VerticalTextAlignment alignment) {
    return alignment == VerticalTextAlignment::Top ? 0 : alignment == VerticalTextAlignment::Center ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Font& font, const TextStyle& style) : size(style.dimensions) {
    if (style.fontSize <= 0) return;
    lines = breakLines(text, font, style);

    const float lineHeight = font.lineHeight() * style.fontSize;
    if (size.height > 0) {
        // One line stays even in a box that is too low for it. A height of 50 with lines of 20
        // gives 2.
        const auto room = static_cast<size_t>(std::max((size.height + kSlack) / lineHeight, 1.0f));
        truncated = lines.size() > room;
        if (truncated) lines.resize(room);
    }

    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    const float height = lineHeight * static_cast<float>(lines.size());
    if (size.width <= 0) size.width = std::ceil(std::max(width - kSlack, 0.0f));
    if (size.height <= 0) size.height = std::ceil(std::max(height - kSlack, 0.0f));

    // With 40 of text centred in a height of 100, the top is at 100 - 60 * 0.5 = 70.
    const float top = size.height - (size.height - height) * leadingShare(style.vertical);
    float baseline = top - font.ascent() * style.fontSize;
    for (Line& line : lines) {
        line.origin = {(size.width - line.width) * leadingShare(style.horizontal), baseline};
        baseline -= lineHeight;
    }
    textBounds = {(size.width - width) * leadingShare(style.horizontal), top - height, width, height};
}

}  // namespace dugout
