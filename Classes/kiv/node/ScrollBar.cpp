/*
 * Builds a bar of a given height from slices of one image, then shows it at once or fades it out.
 * The pieces are plain children, so opacity has to be passed on to each of them.
 */
#include "kiv/node/ScrollBar.h"

#include <algorithm>

#include "AppContext.h"
#include "engine/action/Actions.h"
#include "engine/node/Sprite.h"
#include "kiv/util/NodeUtils.h"

namespace dugout {
namespace {

constexpr const char* kImage = "common/scrollbar.png";
constexpr float kCapHeight = 4;
constexpr float kFadeSeconds = 1;

}  // namespace

bool ScrollBar::init(float height) {
    const float cap = toPoints(kCapHeight);
    // Leaves room for both caps, so the body below is never negative.
    height = std::max(height, 2 * cap);
    setAnchorPoint({0, 1});
    // A list scrolls only while it has a bar, so a missing image gives an invisible one.
    const Texture* texture = TextureCache::sharedTextureCache()->addImage(kImage);
    const Size image = texture ? texture->getContentSize() : Size{};
    setContentSize({image.width, height});
    // With no rows between the caps there is nothing to cut a body from. A missing image, of
    // height 0, ends here too.
    if (image.height <= 2 * cap) return true;

    const auto addPiece = [&](float imageY, float imageHeight, float y) {
        Sprite* piece = Sprite::create(kImage, {0, imageY, image.width, imageHeight});
        piece->setAnchorPoint({});
        piece->setPosition({0, y});
        addChild(piece);
        return piece;
    };
    addPiece(0, cap, height - cap);
    if (const float body = height - 2 * cap; body > 0) {
        // A body of 100 over 20 image points is stretched 5 times; one of 10 takes just 10 points,
        // unscaled.
        const float available = std::min(body, image.height - 2 * cap);
        addPiece(cap, available, cap)->setScaleY(body / available);
    }
    addPiece(image.height - cap, cap, 0);
    return true;
}

void ScrollBar::setOpacity(uint8_t opacity) {
    for (Node* piece : getChildren()) NodeUtils::setTreeOpacity(piece, opacity);
}

void ScrollBar::show() {
    // A fade still running would go on dimming the bar and hide it at its end.
    stopAllActions();
    setOpacity(255);
    setVisible(true);
}

void ScrollBar::hide() {
    stopAllActions();
    runAction(Sequence::create({Ease::create(FadeOut::create(kFadeSeconds), Curve::ExponentialIn), Hide::create()}));
}

}  // namespace dugout
