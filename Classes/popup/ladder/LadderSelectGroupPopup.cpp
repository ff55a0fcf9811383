/*
 * Lets the player pick one group from a list and reports the pick to a delegate. init builds a
 * slot per group and preselects the one whose code equals currentCode_. A click replaces selected_
 * and moves the mark to the clicked slot, so the two stay in step. The delegate hears nothing
 * until OK is pressed, and cancel just hides the popup.
 */
#include "popup/ladder/LadderSelectGroupPopup.h"

#include "kiv/ui/NodeContext.h"
#include "node/ladder/LadderGroupSlot.h"
#include "util/ListUtils.h"

namespace dugout {
namespace {

constexpr int kListTag = 20306;

}  // namespace

bool LadderSelectGroupPopupSlot::init(std::shared_ptr<LadderGroup> group, bool selected) {
    // The group is stored before the base init because describe dereferences it; a null group
    // makes the slot fail.
    group_ = std::move(group);
    return group_ && SelectableSlot::init(selected);
}

std::string LadderSelectGroupPopupSlot::describe(NodeContext& ctx) const {
    putGroupName(ctx, group_->name);
    return "ladderSelectGroupPopupSlot";
}

bool LadderSelectGroupPopup::init(LadderGroupList groups, std::string currentCode,
                                  LadderSelectGroupPopupDelegate* delegate) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    groups_ = std::move(groups);
    currentCode_ = std::move(currentCode);
    delegate_ = delegate;
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putInt("listTag", kListTag);
    ctx.putInt("touchPriority", getPriorityForMenu() + 1);
    ctx.putHandler("touchHandler", {this, &LadderSelectGroupPopup::onSlotClick});
    ctx.putHandler("okBtnHandler", {this, &LadderSelectGroupPopup::onOkBtnClick});
    ctx.putHandler("cancelBtnHandler", {this, &LadderSelectGroupPopup::hide});
    ctx.putInt("isEmpty", groups_.empty());
    applyLayout("ladderSelectGroupPopup", &ctx);
    // The choice is set while the slots are built. If no code matches, selected_ stays null and OK
    // has nothing to report until a slot is clicked.
    fillList(findNode(kListTag), groups_, [this](const std::shared_ptr<LadderGroup>& group) {
        const bool current = group->ladderGroupCode == currentCode_;
        if (current) selected_ = group;
        return LadderSelectGroupPopupSlot::create(group, current);
    });
    return true;
}

void LadderSelectGroupPopup::onSlotClick(Node* sender) {
    auto* slot = dynamic_cast<LadderSelectGroupPopupSlot*>(sender);
    if (!slot) return;
    selected_ = slot->getGroup();
    slot->selectAlone();
}

// Nothing chosen, or the group shown, only closes.
void LadderSelectGroupPopup::onOkBtnClick() {
    const std::shared_ptr<LadderGroup> chosen = selected_;
    LadderSelectGroupPopupDelegate* delegate = delegate_;
    hide();
    if (chosen && chosen->ladderGroupCode != currentCode_ && delegate) delegate->onGroupSelected(chosen);
}

}  // namespace dugout
