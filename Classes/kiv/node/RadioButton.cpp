/*
 * Builds radio buttons as toggles of two faces, index 0 for off and 1 for on. activate selects the
 * clicked button, clears its siblings and then calls the handler. setEnabled greys the captions,
 * which are the children other than the faces, and keeps their colours in captionColors_ until the
 * button is enabled again.
 */
#include "kiv/node/RadioButton.h"

namespace dugout {
namespace {

constexpr Color3 kDisabledCaption{126, 126, 126};

// Gives null when the normal or selected look is missing, which init then refuses; the disabled
// look may be null.
MenuItem* subItem(Node* normal, Node* selected, Node* disabled) {
    return normal && selected ? MenuItemSprite::create(normal, selected, disabled) : nullptr;
}

}  // namespace

RadioButton* RadioButton::button(const std::string& normal, const std::string& selected, MenuHandler handler,
                                 bool isSelected) {
    MenuItem* off = subItem(lookFromFile(normal), lookFromFile(selected), nullptr);
    MenuItem* on = subItem(lookFromFile(selected), lookFromFile(selected), nullptr);
    return make<RadioButton>(std::move(handler), off, on, isSelected);
}

RadioButton* RadioButton::buttonWithSpriteFrameName(const std::string& normal, const std::string& selected,
                                                    const std::string& focus, const std::string& disabled,
                                                    MenuHandler handler, bool isSelected) {
    MenuItem* off = subItem(lookFromFrame(normal), lookFromFrame(selected), lookFromFrame(disabled));
    // Without a focus look the selected one serves for both, so the button looks the same pressed
    // or not while it is on.
    MenuItem* on =
        subItem(lookFromFrame(focus.empty() ? selected : focus), lookFromFrame(selected), lookFromFrame(disabled));
    return make<RadioButton>(std::move(handler), off, on, isSelected);
}

bool RadioButton::init(MenuHandler handler, MenuItem* offItem, MenuItem* onItem, bool isSelected) {
    if (!offItem || !onItem) return false;
    setHandler(std::move(handler));
    addSubItem(offItem);
    addSubItem(onItem);
    setIsSelected(isSelected);
    return true;
}

void RadioButton::setEnabled(bool enabled) {
    // Only a change counts: greying twice would save the grey as the original colour.
    if (enabled != isEnabled()) {
        if (enabled) {
            // The cast holds, since greyCaption stores only nodes that passed it.
            for (const auto& [node, color] : captionColors_) dynamic_cast<ColorProtocol*>(node.get())->setColor(color);
            captionColors_.clear();
        } else {
            for (const Ref<Node>& child : getChildren()) {
                // The faces are menu items and keep their colours.
                if (!dynamic_cast<MenuItem*>(child.get())) greyCaption(child.get());
            }
        }
    }
    ButtonOf::setEnabled(enabled);
}

void RadioButton::greyCaption(Node* node) {
    if (auto* colored = dynamic_cast<ColorProtocol*>(node)) {
        captionColors_.emplace_back(node, colored->getColor());
        colored->setColor(kDisabledCaption);
    }
    // Goes on below a node that has no colour itself, so nested captions are found too.
    for (const Ref<Node>& child : node->getChildren()) greyCaption(child.get());
}

void RadioButton::activate() {
    // Done before dispatchEvent, so the handler already sees the new selection. A click on the
    // selected button changes nothing here but is still dispatched.
    if (!getIsSelected()) {
        setIsSelected(true);
        for (RadioButton* other : siblings<RadioButton>()) other->setIsSelected(false);
    }
    if (!isEnabled()) return;
    playClickEffect();
    dispatchEvent();
}

}  // namespace dugout
