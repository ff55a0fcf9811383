/*
 * Lays out the digits of a number from left to right as child sprites and takes on their joint
 * size; a negative number gives an empty label.
 */
#include "kiv/node/SpriteNumLabel.h"

#include <algorithm>

#include "engine/node/Sprite.h"

namespace dugout {

bool SpriteNumLabel::init(const std::string& prefix, const std::string& postfix, int value) {
    if (value < 0) return true;  // There is no frame for a sign.
    Size size;
    for (const char digit : std::to_string(value)) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(prefix + digit + postfix);
        // A digit without a frame leaves no gap: 105 without a frame for 0 reads 15.
        if (!sprite) continue;
        sprite->setAnchorPoint({});
        sprite->setPosition({size.width, 0});
        addChild(sprite);
        // The width so far is the next digit's x: widths 10 and 12 put the second at 10 and end at
        // 22.
        size = {size.width + sprite->getWidth(), std::max(size.height, sprite->getHeight())};
    }
    setContentSize(size);
    return true;
}

}  // namespace dugout
