/*
 * Decides which of up to three nodes a menu item shows. The setters and state changes end in
 * refresh, which works out the visibility anew from the enabled and selected flags, while the
 * radio button switches its two looks directly.
 */
#include "kiv/node/ExtMenuItem.h"

namespace dugout {

void ExtMenuItem::setNormalNode(Node* node) {
    replaceLook(normalNode_, node);
    refresh();
}

void ExtMenuItem::setSelectedNode(Node* node) {
    replaceLook(selectedNode_, node);
    refresh();
}

void ExtMenuItem::setDisabledNode(Node* node) {
    replaceLook(disabledNode_, node);
    refresh();
}

void ExtMenuItem::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    Button::setEnabled(enabled);
    refresh();
}

void ExtMenuItem::selected() {
    Button::selected();
    refresh();
}

void ExtMenuItem::unselected() {
    Button::unselected();
    refresh();
}

void ExtMenuItem::activate() {
    if (!isEnabled()) return;
    playClickEffect();
    dispatchEvent();
}

void ExtMenuItem::refresh() {
    // Once a disabled look is set, a press hides the normal node only if a selected node is there
    // to replace it.
    showLook(normalNode_, (isEnabled() && !(selected_ && selectedNode_)) || !disabledNode_);
    showLook(selectedNode_, selected_ && isEnabled());
    showLook(disabledNode_, !isEnabled());
}

void ExtRadioButton::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    showLook(normalNode_, !selected);
    showLook(selectedNode_, selected);
}

void ExtRadioButton::activate() {
    setSelected(true);
    // Deselecting the others calls no handlers, so one click delivers one event.
    for (ExtRadioButton* other : siblings<ExtRadioButton>()) other->setSelected(false);
    if (!isEnabled()) return;
    playClickEffect();
    dispatchEvent();
}

}  // namespace dugout
