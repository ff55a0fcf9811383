/*
 * Creates sprites at a position, passing null through when creation fails.
 */
#include "kiv/util/SpriteUtils.h"

namespace dugout::SpriteUtils {

namespace {

Sprite* placed(Sprite* sprite, Vec2 position) {
    if (sprite) sprite->setPosition(position);
    return sprite;
}

}  // namespace

Sprite* sprite(const std::string& file, Vec2 position) {
    return placed(Sprite::create(file), position);
}

Sprite* spriteWithSpriteFrameName(const std::string& name, Vec2 position) {
    return placed(Sprite::createWithSpriteFrameName(name), position);
}

// Halves the units and flips y, which is measured from the top in the rectangle. A centre of (200,
// 100) in a height of 640 gives (100, 270).
Sprite* spriteWithKivRectIn(const std::string& file, const Rect& rect, float parentHeight) {
    return sprite(file, Vec2{rect.center().x, parentHeight - rect.center().y} * 0.5f);
}

Sprite* spriteWithKivRect(const std::string& file, const Rect& rect) {
    constexpr float kDesignHeight = 640;
    return spriteWithKivRectIn(file, rect, kDesignHeight);
}

}  // namespace dugout::SpriteUtils
