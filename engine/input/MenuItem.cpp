/*
 * Gives buttons their looks and their response to a press. The base item holds the enabled and
 * selected flags and calls the handler; the sprite item picks a look from the flags, the label
 * item zooms and greys its label, and the toggle item passes the calls on to its sub-items. The
 * sprite's overrides let the base store a flag before refresh(), which reads it.
 */
#include "engine/input/MenuItem.h"

#include "engine/action/Actions.h"

namespace dugout {
namespace {

constexpr int kZoomTag = 0x2003;
constexpr float kZoomSeconds = 0.1f;
constexpr float kPressedScale = 1.2f;
constexpr Color3 kDisabledColor{126, 126, 126};

// Lays a look over the item's own rectangle.
void addLook(Node* item, Node* look) {
    if (!look) return;
    look->setAnchorPoint({0, 0});
    item->addChild(look);
}

}  // namespace

MenuItem::MenuItem(MenuHandler handler) : handler_(std::move(handler)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (enabled_) handler_(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuHandler handler) {
    return construct<MenuItemSprite>(normal, selected, disabled, std::move(handler));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler)
    : MenuItem(std::move(handler)), normal_(normal), pressed_(selected), disabled_(disabled) {
    for (Node* look : {normal, selected, disabled}) addLook(this, look);
    if (normal) Node::setContentSize(normal->getContentSize());
    refresh();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    refresh();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    refresh();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    refresh();
}

void MenuItemSprite::refresh() {
    // Disabled wins over selected. A missing look falls back to the normal one, so an item without
    // a disabled look shows normal_ while disabled, even if it is selected.
    Node* shown = !isEnabled() ? disabled_ : isSelected() ? pressed_ : normal_;
    if (!shown) shown = normal_;
    for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (look) look->setVisible(look == shown);
    }
}

MenuItemLabel* MenuItemLabel::create(Node* label, MenuHandler handler) {
    return label ? construct<MenuItemLabel>(label, std::move(handler)) : nullptr;
}

MenuItemLabel::MenuItemLabel(Node* label, MenuHandler handler) : MenuItem(std::move(handler)), label_(label) {
    addLook(this, label);
    Node::setContentSize(label->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    auto* colored = dynamic_cast<ColorProtocol*>(label_.get());
    // Compares with the old flag, so the base must store the new one afterwards. Without the test,
    // disabling twice would save the grey as enabledColor_ and lose the real colour.
    if (colored && enabled != isEnabled()) {
        if (!enabled) enabledColor_ = colored->getColor();
        colored->setColor(enabled ? enabledColor_ : kDisabledColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    zoomTo(kPressedScale);
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    zoomTo(1);
}

void MenuItemLabel::zoomTo(float scale) {
    // A quick tap releases before the 0.1 s growth is over; without this both zooms would run at
    // once and pull the scale two ways.
    stopActionByTag(kZoomTag);
    runAction(ScaleTo::create(kZoomSeconds, scale))->setTag(kZoomTag);
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index == index_) return;
    // Must come before index_ changes, since selectedItem() finds the item to remove through it.
    removeChild(selectedItem(), false);
    index_ = index;
    MenuItem* item = selectedItem();
    if (!item) return;
    addChild(item);
    setContentSize(item->getContentSize());
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(getContentSize().center());
}

MenuItem* MenuItemToggle::selectedItem() const {
    return index_ >= 0 && index_ < std::ssize(subItems_) ? subItems_[index_].get() : nullptr;
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are set too, so the one shown next already matches.
    for (const Ref<MenuItem>& item : subItems_) item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
    // Steps before the handler runs, so the handler reads the new index. With three sub-items, -1
    // goes to 0 and 2 wraps to 0.
    if (isEnabled() && !subItems_.empty()) setSelectedIndex((index_ + 1) % static_cast<int>(subItems_.size()));
    MenuItem::activate();
}

}  // namespace dugout
