/*
 * Paints nodes through a mask held in the frame buffer's alpha. A mask node has to be drawn first,
 * as it replaces the alpha that later nodes read. Sprites and labels then draw twice: once into
 * alpha alone to narrow the mask, and once in colour through the result. The narrowed mask stays
 * behind for whatever is drawn next.
 */
#include "kiv/node/AlphaNodes.h"

#include "engine/render/Renderer.h"

namespace dugout {
namespace {

template <class Draw>
void drawIntoMask(Draw draw) {
    Renderer::get().setColorMask(ColorMask::AlphaOnly);
    draw();
    // The colour mask belongs to the shared renderer, so without this the nodes drawn later would
    // leave no colour.
    Renderer::get().setColorMask(ColorMask::All);
}

template <class Shape, class Draw>
void drawThroughMask(Shape& shape, Draw draw) {
    // Each pass needs its own blend function, so both are set anew on every draw and one set on
    // the node from outside doesn't last.
    shape.setBlendFunc(kBlendIntersectMask);
    drawIntoMask(draw);
    shape.setBlendFunc(kBlendThroughMask);
    draw();
}

}  // namespace

bool AlphaRectangle::init(Color4 color, float width, float height, Mode mode) {
    if (!initWithColor(color, width, height)) return false;
    mode_ = mode;
    setIgnoreAnchorPointForPosition(false);
    // The blend function is chosen once here, since a rectangle draws in a single pass in either
    // mode.
    setBlendFunc(mode == Mode::Mask ? kBlendReplace : kBlendThroughMask);
    return true;
}

void AlphaRectangle::draw() {
    if (mode_ == Mode::Mask) {
        drawIntoMask([this] { LayerColor::draw(); });
    } else {
        LayerColor::draw();
    }
}

AlphaRectangleGradient* AlphaRectangleGradient::create(Color4 start, Color4 end) {
    auto* gradient = construct<AlphaRectangleGradient>();
    if (!gradient->initWithColor(start, end)) return nullptr;
    gradient->setBlendFunc(kBlendReplace);
    return gradient;
}

void AlphaRectangleGradient::draw() {
    drawIntoMask([this] { LayerGradient::draw(); });
}

AlphaSprite* AlphaSprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = construct<AlphaSprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

void AlphaSprite::draw() {
    drawThroughMask(*this, [this] { Sprite::draw(); });
}

AlphaLabel* AlphaLabel::create(const std::string& text, const std::string& font, float size) {
    auto* label = construct<AlphaLabel>();
    const bool made = label->initWithString(text, font, size, {}, TextAlignment::Center, VerticalTextAlignment::Center);
    return made ? label : nullptr;
}

void AlphaLabel::draw() {
    drawThroughMask(*this, [this] { LabelTTF::draw(); });
}

}  // namespace dugout
