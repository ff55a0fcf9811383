#pragma once

#include <string>

#include "engine/node/LabelTTF.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Sprite.h"

namespace dugout {

// Checks that a device paints through a mask in the frame buffer's alpha: a gradient that only sets alpha, with rows
// of sprites and labels that show as strongly as the gradient lets them. Nothing in the game shows it.
class RenderingTestNode : public LayerGradient {
public:
    static constexpr int kRows = 15;
    static constexpr auto kFrameName = "kit/trade_56.png";

    static RenderingTestNode* create() { return make<RenderingTestNode>(); }
    bool init();
    void draw() override;
};

// Both draw twice: into the mask's alpha alone, then their colours through it.
class RenderingTestSprite : public Sprite {
public:
    static RenderingTestSprite* create(const std::string& frameName);
    void draw() override;
};

class RenderingTestLabel : public LabelTTF {
public:
    static RenderingTestLabel* create(const std::string& text, const std::string& font, float size);
    void draw() override;
};

}  // namespace dugout
