/*
 * Keeps the chosen mark of a list entry and redraws the entry with the layout that its subclass
 * names.
 */
#include "node/SelectableSlot.h"

#include "kiv/ui/NodeContext.h"
#include "node/WidgetSupport.h"

namespace dugout {

bool SelectableSlot::init(bool selected) {
    selected_ = selected;
    redraw();
    return true;
}

void SelectableSlot::setSelected(bool selected) {
    // `exchange` stores the new mark and returns the old one, so setting the same mark again
    // redraws nothing.
    if (std::exchange(selected_, selected) != selected) redraw();
}

void SelectableSlot::selectAlone() {
    for (Node* sibling : getParent()->getChildren()) {
        if (auto* slot = dynamic_cast<SelectableSlot*>(sibling)) slot->setSelected(slot == this);
    }
}

void SelectableSlot::redraw() {
    NodeContext ctx;
    ctx.putBool("isSelected", selected_);
    const std::string definition = describe(ctx);
    redrawInPlace(this, definition, ctx);
}

}  // namespace dugout
