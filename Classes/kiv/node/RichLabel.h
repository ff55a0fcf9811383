#pragma once

#include <string_view>

#include "engine/text/TextLayout.h"
#include "kiv/layer/FlowLayer.h"

namespace dugout {

// Lengths are points.
struct RichLabelStyle {
    std::string font;
    float size = 0;
    Color4 color;
    float lineHeight = 0;
    float spacing = 0;
};

// Lines of text with inline styles. It does not wrap.
//
// "@{font,size,r,g,b,a,lineHeight,spacing}" opens a style and "@{}" closes it. The font is B for bold and any other
// text for regular; an empty font also closes. The other values may be empty or left out, and then stay as they are.
class RichLabel : public FlowLayer {
public:
    // With `fixedColor` the colours of the markup are ignored.
    static RichLabel* create(const std::string& text, float width, const RichLabelStyle& style, TextAlignment halign,
                             bool fixedColor) {
        return make<RichLabel>(text, width, style, halign, fixedColor);
    }
    bool init(const std::string& text, float width, const RichLabelStyle& style, TextAlignment halign, bool fixedColor);

    // Adds the lines of the text below those that are there.
    void setString(const std::string& text);

private:
    void addText(std::string_view text);
    void addRun(std::string_view text);
    void beginLine();
    void endLine();
    void applyMarkup(std::string_view parameters);
    void applyParameter(int index, const std::string& value);

    std::vector<RichLabelStyle> styles_;
    Ref<Node> line_;
    TextAlignment halign_ = TextAlignment::Left;
    bool fixedColor_ = false;
};

}  // namespace dugout
