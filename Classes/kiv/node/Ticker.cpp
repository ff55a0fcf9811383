#include "kiv/node/Ticker.h"

namespace dugout {

bool Ticker::init(float speed, float stopDelay, Mode mode) {
    speed_ = speed;
    stopDelay_ = stopDelay;
    mode_ = mode;
    return true;
}

void Ticker::addChild(Node* child, int zOrder, int tag) {
    ClippingNode::addChild(child, zOrder, tag);
    if (child && child->getWidth() > getWidth()) startAfterDelay();
}

void Ticker::startAfterDelay() {
    scheduleOnce("start", stopDelay_, [this] { startTicker(); });
}

void Ticker::startTicker() {
    for (Node* child : getChildren()) {
        if (mode_ == Mode::UntilEnd) {
            child->setPositionX(0);
        } else if (!firstStart_) {
            child->setPositionX(getWidth());
        }
    }
    firstStart_ = false;
    scheduleUpdate();
}

void Ticker::update(float dt) {
    const float finishLine = mode_ == Mode::UntilEnd ? getWidth() : 0;
    for (Node* child : getChildren()) {
        child->setPositionX(child->getPosition().x - dt * speed_);
        if (child->getPosition().x + child->getWidth() < finishLine) {
            unscheduleUpdate();
            startAfterDelay();
        }
    }
}

}  // namespace dugout
