#pragma once

#include "engine/node/Sprite.h"
#include "kiv/node/WidthRatioProtocol.h"

namespace dugout {

// A gauge: shows a fraction of its sprite child by cutting the sprite's frame. It takes no other kind of child.
class ClippingSprite : public Node, public WidthRatioProtocol {
public:
    // With `alignRight` it is the right part that stays.
    static ClippingSprite* create(float widthRatio, bool alignRight) {
        return make<ClippingSprite>(widthRatio, alignRight);
    }
    bool init(float widthRatio, bool alignRight);

    float getWidthRatio() const override { return widthRatio_; }
    void setWidthRatio(float ratio) override;

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    void adjustTexture(Sprite& sprite) const;

    Ref<SpriteFrame> sourceFrame_;
    float widthRatio_ = 1;
    bool alignRight_ = false;
};

}  // namespace dugout
