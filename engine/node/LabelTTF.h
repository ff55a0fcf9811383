#pragma once

#include "engine/node/ColorNode.h"
#include "engine/text/TextLayout.h"

namespace dugout {

// Text in a TrueType font, sharp at whatever size the window shows it. Its content size is its dimensions, or where
// those are 0 the text's. A missing font or glyph is a diagnostic and leaves a gap.
class LabelTTF : public ColorNode<Node>, public LabelProtocol {
public:
    // The least em, in window pixels, at which a text reads. A smaller one is shown at this size, whatever it asks.
    static constexpr float kMinPixelsPerEm = 9;
    // The size at which a text of this size in points is laid out and drawn in the window as it is now.
    static float shownFontSize(float fontSize);

    static LabelTTF* create(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
                            TextAlignment horizontal = TextAlignment::Center,
                            VerticalTextAlignment vertical = VerticalTextAlignment::Top);
    bool initWithString(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
                        TextAlignment horizontal = TextAlignment::Center,
                        VerticalTextAlignment vertical = VerticalTextAlignment::Top);

    const std::string& getString() const override { return text_; }
    void setString(const std::string& text) override;
    // What is on screen, which for a text field may be its placeholder.
    const std::string& getShownString() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return style_.fontSize; }
    void setFontSize(float size);
    Size getDimensions() const { return style_.dimensions; }
    void setDimensions(Size dimensions);
    const TextLayout& getLayout() const { return layout_; }

    void draw() override { drawText(getOpacity()); }

protected:
    void drawText(uint8_t opacity);

private:
    void layOut();

    std::string text_;
    std::string fontName_;
    Font* font_ = nullptr;
    TextStyle style_;
    TextLayout layout_;
    float shownEm_ = 0;
    std::optional<float> lastNodeScale_;
};

}  // namespace dugout
