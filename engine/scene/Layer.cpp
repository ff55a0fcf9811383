/*
 * Keeps a layer's entries in the director's touch dispatcher and keypad list in step with its
 * running state and its two switches, through one method that the setters, `onEnter`, `onExit` and
 * the destructor share.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace dugout {

Layer::Layer() {
    Node::setContentSize(winSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

Layer::~Layer() {
    // The director's keypad list holds plain pointers, so a layer must be out of it before its
    // memory goes.
    updateRegistration(false);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateRegistration(isRunning());
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    updateRegistration(isRunning());
}

// A layer registers before its children, so at equal priority they get a touch before it does.
void Layer::onEnter() {
    updateRegistration(true);
    Node::onEnter();
}

void Layer::onExit() {
    updateRegistration(false);
    Node::onExit();
}

void Layer::updateRegistration(bool running) {
    Director* director = Director::sharedDirector();
    // The exchange stores the new state and yields the old one, so a repeated call neither adds
    // the layer twice nor removes it twice.
    if (const bool wanted = running && touchEnabled_; wanted != std::exchange(touchRegistered_, wanted)) {
        if (wanted) {
            director->touches().addDelegate(this, touchPriority_, swallowsTouches_);
        } else {
            director->touches().removeDelegate(this);
        }
    }
    if (const bool wanted = running && keypadEnabled_; wanted != std::exchange(keypadRegistered_, wanted)) {
        if (wanted) {
            director->addKeypadLayer(this);
        } else {
            director->removeKeypadLayer(this);
        }
    }
}

}  // namespace dugout
