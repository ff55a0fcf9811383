/*
 * Registers the builders of the sprite-like elements: each reads its attributes and returns a new
 * node, or null when there is nothing to show. The sprites made from a frame name share one helper
 * for lookup, visibility and flips, and each adds its own colour or shader. The scale node is the
 * exception that can take over an existing node.
 */
#include "engine/render/ShaderProgram.h"
#include "kiv/node/AlphaNodes.h"
#include "kiv/node/AnimationNode.h"
#include "kiv/node/ClippingNode.h"
#include "kiv/node/ClippingSprite.h"
#include "kiv/node/DownloadSprite.h"
#include "kiv/node/ScaleNode.h"
#include "kiv/node/WebSprite.h"
#include "kiv/scene/KivShaderProvider.h"
#include "kiv/ui/FactoryRegister.h"

namespace dugout {
namespace {

// Null when the element names no frame.
template <class T>
T* flippedSprite(const NodeArgs& args) {
    // An empty name is caught before the lookup, and a lookup that yields nothing ends the same
    // way, so callers have one null to check.
    const std::string frame = args.getString("filename");
    T* sprite = frame.empty() ? nullptr : T::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    // Visibility and flips are read through noContext(), unlike the colour and opacity that the
    // callers read from args itself.
    const NodeFactoryUtils literal = args.noContext();
    sprite->setVisible(literal.getBool("visible", true));
    sprite->setFlipX(literal.getBool("flipX"));
    sprite->setFlipY(literal.getBool("flipY"));
    return sprite;
}

const FactoryRegister kAlphaRectangle("alphaRectangle", [](NodeArgs& args) -> Node* {
    const Size size = args.getSize();
    // Anything but "blend", a missing mode included, gives a mask.
    const auto mode = args.getString("mode") == "blend" ? AlphaRectangle::Mode::Blend : AlphaRectangle::Mode::Mask;
    auto* rectangle = AlphaRectangle::create(args.getColor4B("color4"), size.width, size.height, mode);
    // The same size serves for the rectangle and for its place in the box.
    args.placeInBox(rectangle, size);
    return rectangle;
});

const FactoryRegister kAlphaRectangleGradient("alphaRectangleGradient", [](NodeArgs& args) -> Node* {
    return AlphaRectangleGradient::create(args.getColor4B("startColor4"), args.getColor4B("endColor4"));
});

const FactoryRegister kAlphaSprite("alphaSprite", [](NodeArgs& args) -> Node* {
    auto* sprite = flippedSprite<AlphaSprite>(args);
    if (!sprite) return nullptr;
    const Color4 color = args.getColor4B("color4");
    // The four-part colour is split, as the sprite takes its alpha separately as opacity.
    sprite->setColor(color.rgb());
    sprite->setOpacity(color.a);
    return sprite;
});

const FactoryRegister kExtSprite("extSprite", [](NodeArgs& args) -> Node* {
    auto* sprite = flippedSprite<Sprite>(args);
    if (!sprite) return nullptr;
    sprite->setOpacity(args.getOpacity());
    // Any other value leaves the sprite the program it was created with.
    if (args.getString("shader") == "additive") {
        sprite->setShaderProgram(ShaderCache::sharedShaderCache()->programForKey(KivShaderProvider::kSilhouette));
    }
    return sprite;
});

const FactoryRegister kDownloadSprite("downloadSprite", [](NodeArgs& args) -> Node* {
    Sprite* sprite = DownloadSprite::spriteWithFile(args.getString("filename"), args.getBool("useMipmap"),
                                                    args.getRect("rect", true));
    // Without a sprite there is nothing to set up, so the element yields no node.
    if (!sprite) return nullptr;
    sprite->setVisible(args.getBool("visible", true));
    sprite->setColor(args.getColor());
    sprite->setOpacity(args.getOpacity());
    return sprite;
});

const FactoryRegister kWebSprite("webSprite", [](NodeArgs& args) -> Node* {
    const std::string url = args.getString("imgUrl");
    // Has no delegate, so getDelegate() is null until someone sets one.
    return url.empty() ? nullptr : WebSprite::node(url, nullptr);
});

const FactoryRegister kClippingNode("clippingNode", [](NodeArgs& args) -> Node* {
    ClippingNode* node = ClippingNode::node();
    // A missing ratio counts as 1, here and for the clipping sprite.
    node->setWidthRatio(args.getFloat("widthRatio", 1));
    return node;
});

const FactoryRegister kClippingSprite("clippingSprite", [](NodeArgs& args) -> Node* {
    // The flag is true for "right" alone; every other alignment gives false.
    return ClippingSprite::create(args.getFloat("widthRatio", 1), args.getString("halign") == "right");
});

const FactoryRegister kScaleNode("scaleNode", [](NodeArgs& args) -> Node* {
    // The cast gives null both for no existing node and for one of another type; in either case a
    // new one is made.
    auto* node = dynamic_cast<ScaleNode*>(args.existing);
    if (!node) node = construct<ScaleNode>();
    // Both flags are read as children are added, so they have to be set first. Children already in
    // a reused node keep their scale.
    node->setShowAll(args.getBool("showAll", true));
    node->setFixedRatio(args.getBool("fixedRatio", true));
    node->setVisible(args.getBool("visible", true));
    return node;
});

const FactoryRegister kAnimationNode("animationNode", [](NodeArgs& args) -> Node* {
    AnimationNode* node = AnimationNode::create();
    node->setVisible(args.getBool("visible", true));
    return node;
});

}  // namespace
}  // namespace dugout
