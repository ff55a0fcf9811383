#pragma once

#include "engine/node/ColorNode.h"
#include "engine/scene/Layer.h"

namespace dugout {

// A layer filled with one colour. Without a size it covers the window.
class LayerColor : public ColorNode<Layer> {
public:
    static LayerColor* create(Color4 color);
    static LayerColor* create(Color4 color, float width, float height);
    bool initWithColor(Color4 color);
    bool initWithColor(Color4 color, float width, float height);

    void draw() override;

protected:
    // The layer's opacity applies on top of the colours' own.
    void fill(Color4 top, Color4 bottom);
};

// A layer that shades from its start colour at the top to its end colour at the bottom.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(Color4 start, Color4 end);
    bool initWithColor(Color4 start, Color4 end);

    Color4 getStartColor() const;
    Color4 getEndColor() const { return end_; }

    void draw() override;

private:
    uint8_t startOpacity_ = 255;
    Color4 end_;
};

}  // namespace dugout
