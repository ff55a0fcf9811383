/*
 * Paints rows of sprites and labels through a gradient held in the frame buffer's alpha. The
 * gradient writes that alpha, and the sprites and labels, its children, share one helper that
 * narrows it to their own shape and then paints colour through it. The renderer's colour mask is
 * shared state, so whoever changes it puts it back.
 */
#include "node/debug/RenderingTest.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "kiv/util/Fonts.h"

namespace dugout {
namespace {

// Draws into the alpha that is there, and then paints through it.
template <class Drawable, class Draw>
void drawMasked(Drawable& node, const Draw& drawPlain) {
    Renderer& renderer = Renderer::get();
    // Kept because both passes overwrite the node's blend; without the last line the next frame
    // would take the mask blend for its own.
    const BlendFunc own = node.getBlendFunc();
    node.setBlendFunc(kBlendIntersectMask);
    renderer.setColorMask(ColorMask::AlphaOnly);
    drawPlain();
    // Colour must be on again before the second pass, or that pass would change alpha alone.
    renderer.setColorMask(ColorMask::All);
    node.setBlendFunc(kBlendThroughMask);
    drawPlain();
    node.setBlendFunc(own);
}

}  // namespace

bool RenderingTestNode::init() {
    if (!initWithColor({0, 0, 0, 0}, {0, 0, 0, 255})) return false;
    const Size window = Director::sharedDirector()->getWinSize();
    setContentSize(window);
    for (int i = 0; i < kRows; ++i) {
        RenderingTestSprite* sprite = RenderingTestSprite::create(kFrameName);
        if (!sprite) return false;
        // Rows stack upwards by the sprite's height: at height 40, row 3 lies at 120.
        const float y = static_cast<float>(i) * sprite->getContentSize().height;
        sprite->setPosition({window.width * 0.5f, y});
        addChild(sprite);
        RenderingTestLabel* label = RenderingTestLabel::create("11", kBoldFont, 30);
        label->setColor(kWhite);
        label->setPosition({window.width * 0.25f, y});
        addChild(label);
    }
    return true;
}

// The gradient is the mask alone.
void RenderingTestNode::draw() {
    Renderer::get().setColorMask(ColorMask::AlphaOnly);
    LayerGradient::draw();
    Renderer::get().setColorMask(ColorMask::All);
}

RenderingTestSprite* RenderingTestSprite::create(const std::string& frameName) {
    auto* sprite = construct<RenderingTestSprite>();
    return sprite->initWithSpriteFrameName(frameName) ? sprite : nullptr;
}

void RenderingTestSprite::draw() {
    drawMasked(*this, [this] { Sprite::draw(); });
}

RenderingTestLabel* RenderingTestLabel::create(const std::string& text, const std::string& font, float size) {
    auto* label = construct<RenderingTestLabel>();
    label->initWithString(text, font, size);
    return label;
}

void RenderingTestLabel::draw() {
    drawMasked(*this, [this] { LabelTTF::draw(); });
}

}  // namespace dugout
