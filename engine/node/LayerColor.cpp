/*
 * Fills a layer's bounds with one quad, in a single colour or shading from top to bottom. The init
 * methods only store colours, opacity and size; the quad is built anew at each draw from what is
 * then set. Both draws end in the same fill, which weighs in the layer's opacity and picks
 * premultiplied or plain vertex colours to suit the blend function.
 */
#include "engine/node/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace dugout {

LayerColor* LayerColor::create(Color4 color) {
    return create(color, winSize().width, winSize().height);
}

LayerColor* LayerColor::create(Color4 color, float width, float height) {
    auto* layer = construct<LayerColor>();
    layer->initWithColor(color, width, height);
    return layer;
}

bool LayerColor::initWithColor(Color4 color) {
    return initWithColor(color, winSize().width, winSize().height);
}

bool LayerColor::initWithColor(Color4 color, float width, float height) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw() {
    const Color3 color = getColor();
    // No alpha is passed on: the one given at creation went into the opacity, which the fill
    // multiplies in, and would count twice.
    fill({color.r, color.g, color.b}, {color.r, color.g, color.b});
}

void LayerColor::fill(Color4 top, Color4 bottom) {
    if (!Renderer::get().isDrawing() || isClear() || bounds().empty()) return;
    const auto vertexColor = [this](Color4 color) {
        // Alpha 128 under opacity 128 gives 16384 / 255 = 64. The product is an int, so it does
        // not overflow a byte before the division.
        color.a = static_cast<uint8_t>(color.a * getOpacity() / 255);
        // Any other source factor weighs the colour itself.
        return getBlendFunc().src == BlendFactor::One ? premultiplied(color.rgb(), color.a) : color;
    };
    Quad quad = makeQuad(bounds(), vertexColor(bottom));
    // makeQuad goes round from the bottom left, so corners 2 and 3 are the upper two.
    quad[2].color = quad[3].color = vertexColor(top);
    Renderer::get().drawQuad(quad, {nullptr, getBlendFunc()});
}

LayerGradient* LayerGradient::create(Color4 start, Color4 end) {
    auto* layer = construct<LayerGradient>();
    layer->initWithColor(start, end);
    return layer;
}

bool LayerGradient::initWithColor(Color4 start, Color4 end) {
    // Kept apart from the layer's opacity, which applies to both ends of the gradient and not to
    // the start alone.
    startOpacity_ = start.a;
    end_ = end;
    return LayerColor::initWithColor({start.r, start.g, start.b});
}

Color4 LayerGradient::getStartColor() const {
    const Color3 color = getColor();
    return {color.r, color.g, color.b, startOpacity_};
}

void LayerGradient::draw() {
    fill(getStartColor(), end_);
}

}  // namespace dugout
