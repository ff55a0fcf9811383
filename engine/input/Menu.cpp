/*
 * Turns a finger's touch into presses of the menu items among its children. A touch that begins on
 * an item is claimed; sliding moves the press from item to item, and lifting activates the one
 * still pressed. Ending, cancelling and onExit() all go through stopTracking(), which frees the
 * menu for the next touch.
 */
#include "engine/input/Menu.h"

namespace dugout {

Menu::Menu() {
    Node::setPosition(getContentSize().center());
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

TouchProbe Menu::probeTouch(Vec2 location) {
    if (tracking_ || !enabled_ || !isShown()) return {};
    MenuItem* item = itemAt(location);
    return {item != nullptr, item};
}

bool Menu::onTouchBegan(const Touch& touch) {
    auto* item = static_cast<MenuItem*>(probeTouch(touch.location).target);
    if (!item) return false;
    tracking_ = true;
    pressed_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    // pressed_ is null while the finger is off the items, yet tracking goes on, so sliding back
    // presses again.
    if (!tracking_ || item == pressed_) return;
    if (pressed_) pressed_->unselected();
    pressed_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(const Touch&) {
    // The item is unselected before it is activated, and the Ref holds it while its handler runs.
    if (const Ref<MenuItem> item = stopTracking()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    stopTracking();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 location) const {
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() &&
            item->getTouchRect().contains(item->convertToNodeSpace(location))) {
            return item;
        }
    }
    return nullptr;
}

Ref<MenuItem> Menu::stopTracking() {
    tracking_ = false;
    if (pressed_) pressed_->unselected();
    return std::exchange(pressed_, nullptr);
}

}  // namespace dugout
