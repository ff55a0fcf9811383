#pragma once

#include "engine/node/LabelTTF.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"

// Masking through the frame buffer's alpha channel: a mask writes alpha, and what follows paints only where it is high.
namespace dugout {

class AlphaRectangle : public LayerColor {
public:
    enum class Mode {
        Mask,   // Replaces the mask with its own alpha and leaves the colours.
        Blend,  // Paints through the mask.
    };

    static AlphaRectangle* create(Color4 color, float width, float height, Mode mode) {
        return make<AlphaRectangle>(color, width, height, mode);
    }
    bool init(Color4 color, float width, float height, Mode mode);
    void draw() override;

private:
    Mode mode_ = Mode::Mask;
};

// A mask that shades from top to bottom.
class AlphaRectangleGradient : public LayerGradient {
public:
    static AlphaRectangleGradient* create(Color4 start, Color4 end);
    void draw() override;
};

// Narrows the mask to its own shape, then paints through it.
class AlphaSprite : public Sprite {
public:
    static AlphaSprite* createWithSpriteFrameName(const std::string& name);
    void draw() override;
};

// The same for a text.
class AlphaLabel : public LabelTTF {
public:
    static AlphaLabel* create(const std::string& text, const std::string& font, float size);
    void draw() override;
};

}  // namespace dugout
