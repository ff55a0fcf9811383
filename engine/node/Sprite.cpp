/*
 * Shows a sprite frame as one textured quad. Each way of choosing a picture ends in
 * setDisplayFrame, which keeps the frame and takes its untrimmed size as the content size; whole
 * files and bare rectangles are first wrapped in an untrimmed frame. Drawing works from the
 * frame's geometry alone: it places the kept part within the untrimmed picture, then flips, turns
 * and scales the texture coordinates.
 */
#include "engine/node/Sprite.h"

#include "engine/base/Diagnostics.h"
#include "engine/render/Renderer.h"

namespace dugout {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create(file);
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return false;
    const Size size = texture->getContentSize();
    setDisplayFrame(SpriteFrame::create(texture, FrameGeometry::untrimmed({0, 0, size.width, size.height})));
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) Diagnostics::report("unknown frame " + name);
    // For an unknown name this is null and changes nothing, so a sprite that already has a picture
    // keeps it.
    setDisplayFrame(frame);
    return frame != nullptr;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    // Without a frame there is no texture to cut from, and the call does nothing. The new frame is
    // untrimmed, so an earlier offset or rotation is dropped and the content size becomes that of
    // the rectangle.
    if (frame_) setDisplayFrame(SpriteFrame::create(getTexture(), FrameGeometry::untrimmed(rect)));
}

void Sprite::draw() {
    Renderer& renderer = Renderer::get();
    if (!renderer.isDrawing() || !frame_ || isClear() || frame_->getRect().empty()) return;

    // The picture keeps its size and place whatever content size the node is given afterwards.
    const auto& [rect, rotated, offset, originalSize] = frame_->getGeometry();
    // The lower left corner of the kept part. Of a 100 by 100 picture with 40 by 20 kept at offset
    // (10, 5), it is (50 - 20 + 10, 50 - 10 + 5) = (40, 45). Flipped in x the offset is mirrored
    // too, and x becomes 20.
    const Vec2 corner = originalSize.center() - rect.size().center() +
                        Vec2{flipX_ ? -offset.x : offset.x, flipY_ ? -offset.y : offset.y};
    Quad quad =
        makeQuad({corner.x, corner.y, rect.width, rect.height}, premultiplied(getColor(), getOpacity()), {0, 0, 1, 1});

    const Size textureSize = getTexture()->getContentSize();
    for (Vertex& vertex : quad) {
        // Flips mirror the picture as it is seen, so they must come before the turn into the
        // texture's own axes.
        const float across = (flipX_ ? 1 - vertex.texCoord.x : vertex.texCoord.x) * rect.width;
        const float down = (flipY_ ? 1 - vertex.texCoord.y : vertex.texCoord.y) * rect.height;
        // A 30 by 10 picture stored rotated takes up 10 by 30 pixels. Its top left (0, 0) is found
        // at (10, 0) there, and its bottom left (0, 10) at (0, 0).
        const Vec2 pixel = rect.origin() + (rotated ? Vec2{rect.height - down, across} : Vec2{across, down});
        vertex.texCoord = {pixel.x / textureSize.width, pixel.y / textureSize.height};
    }
    renderer.drawQuad(quad, {getTexture(), getBlendFunc(), program_});
}

bool SpriteBatchNode::init(const std::string& file) {
    texture_ = TextureCache::sharedTextureCache()->addImage(file);
    return texture_ != nullptr;
}

}  // namespace dugout
