/*
 * Shows a fraction of a sprite, as a gauge does, by giving it a narrower frame. `addChild` keeps
 * the full frame and every change of ratio cuts from that one, so cuts don't add up.
 */
#include "kiv/node/ClippingSprite.h"

#include <algorithm>

namespace dugout {

bool ClippingSprite::init(float widthRatio, bool alignRight) {
    alignRight_ = alignRight;
    setWidthRatio(widthRatio);
    return true;
}

void ClippingSprite::setWidthRatio(float ratio) {
    ratio = ratio > 0 ? std::min(ratio, 1.0f) : 0;  // A gauge of 0 out of 0 is empty too.
    if (ratio == widthRatio_) return;
    widthRatio_ = ratio;
    // The cast holds because `addChild` turns away anything but a sprite.
    if (!getChildren().empty()) adjustTexture(static_cast<Sprite&>(*getChildren().front()));
}

void ClippingSprite::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || !sprite->displayFrame()) return;
    // `adjustTexture` reads this frame, so it is set first.
    sourceFrame_ = sprite->displayFrame();
    adjustTexture(*sprite);
    const float edge = alignRight_ ? 1 : 0;
    // Anchoring the sprite at the edge it keeps holds that edge still while the width changes.
    sprite->setAnchorPoint({edge, 0.5f});
    sprite->setPosition({getWidth() * edge, getHeight() / 2});
    Node::addChild(sprite, zOrder, tag);
}

// Works along the untrimmed picture, of which the texture holds only the stretch from `margin` on.
void ClippingSprite::adjustTexture(Sprite& sprite) const {
    FrameGeometry frame = sourceFrame_->getGeometry();
    const float fullWidth = frame.originalSize.width;
    // A picture 100 wide whose texture holds 80 at an offset of 4 has a margin of 10 + 4 = 14.
    const float margin = (fullWidth - frame.rect.width) / 2 + frame.offset.x;
    const float keptWidth = fullWidth * widthRatio_;
    const float keptFrom = alignRight_ ? fullWidth - keptWidth : 0;
    // At a ratio of 0.5 from the left, that picture keeps 0 to 50, which is 0 to 36 of the
    // texture.
    const float from = std::clamp(keptFrom - margin, 0.0f, frame.rect.width);
    const float to = std::clamp(keptFrom + keptWidth - margin, 0.0f, frame.rect.width);

    (frame.rotated ? frame.rect.y : frame.rect.x) += from;
    frame.rect.width = to - from;
    // The offset runs from the centre of the kept stretch to that of the remaining texture: 14 +
    // 18 - 25 = 7.
    frame.offset.x = margin + (from + to) / 2 - (keptFrom + keptWidth / 2);
    frame.originalSize.width = keptWidth;
    sprite.setDisplayFrame(SpriteFrame::create(sourceFrame_->getTexture(), frame));
}

}  // namespace dugout
