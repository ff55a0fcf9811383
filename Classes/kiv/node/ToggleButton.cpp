/*
 * Keeps an on/off state and shows one of two looks for it. A click flips the state, plays the
 * sound and then tells the handler; the extended button adds rules for being disabled.
 */
#include "kiv/node/ToggleButton.h"

namespace dugout {
namespace {

constexpr int kOffTag = 1;
constexpr int kOnTag = 2;

}  // namespace

ToggleButton* ToggleButton::create(Node* offSprite, Node* onSprite, MenuHandler handler) {
    auto* button = make<ToggleButton>(offSprite, onSprite);
    button->setHandler(std::move(handler));
    return button;
}

bool ToggleButton::init(Node* offSprite, Node* onSprite) {
    offNode_ = addSpriteLook(offSprite, kOffTag);
    onNode_ = addSpriteLook(onSprite, kOnTag);
    // Starts with the off look, as the state is off at first.
    showLooks(on_);
    return true;
}

void ToggleButton::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    showLooks(on);
}

void ToggleButton::showLooks(bool on) {
    showLook(offNode_, !on);
    showLook(onNode_, on);
}

void ToggleButton::activate() {
    // Goes first, so the handler already sees the new state. The call is virtual, so a subclass
    // can refuse it.
    setOn(!on_);
    playClickEffect();
    dispatchEvent();
}

void ExtToggleButton::setOffNode(Node* node) {
    replaceLook(offNode_, node);
    // A disabled button shows its off look here, even if its state is on.
    showLooks(isOn() && isEnabled());
}

void ExtToggleButton::setOnNode(Node* node) {
    replaceLook(onNode_, node);
    showLooks(isOn() && isEnabled());
}

void ExtToggleButton::activate() {
    // setOn() refuses only switching on; without this check a click would still switch a disabled
    // button off.
    if (isEnabled()) ToggleButton::activate();
}

void ExtMenuItemToggle::activate() {
    MenuItemToggle::activate();
    if (isEnabled()) playClickEffect();
}

}  // namespace dugout
