/*
 * Shows an image that turns over to a node given as its back. The back should be set before flip,
 * because the halfway step hides the image whether or not there is a back.
 */
#include "node/FlipCard.h"

#include "engine/node/Sprite.h"
#include "node/CardTurn.h"

namespace dugout {
namespace {

constexpr int kFrontTag = 100;
constexpr int kBackTag = 101;
constexpr float kHalfTurnSeconds = 0.3f;

}  // namespace

bool FlipCard::init(const std::string& imageFile) {
    Sprite* front = Sprite::create(imageFile);
    if (!front) return false;
    setContentSize(front->getContentSize());
    setAnchorPoint({0.5f, 0.5f});
    front->setPosition(getContentSize().center());
    addChild(front, 0, kFrontTag);
    return true;
}

void FlipCard::setBack(Node* back) {
    removeChildByTag(kBackTag);
    if (!back) return;
    back->setPosition(getContentSize().center());
    // A new back starts hidden, whichever side is showing.
    back->setVisible(false);
    addChild(back, 0, kBackTag);
}

void FlipCard::setIsFront(bool front) {
    front_ = front;
    if (Node* face = getChildByTag(kFrontTag)) face->setVisible(front);
    if (Node* back = getChildByTag(kBackTag)) back->setVisible(!front);
}

void FlipCard::flip() {
    if (rotating_) return;
    rotating_ = true;
    // The halfway step always shows the back, so a second flip does not return to the front;
    // setIsFront(true) does.
    runAction(
        makeCardTurn(kHalfTurnSeconds, {this, [this] { setIsFront(false); }}, {this, [this] { rotating_ = false; }}));
}

void FlipCard::visit() {
    visitInPaintOrder(*this);
}

}  // namespace dugout
