/*
 * Declares the group picker, its selectable slot and the delegate that receives the result. The
 * popup and its slots share ownership of the groups, while the delegate is held by plain pointer
 * and is not owned.
 */
#pragma once

#include <memory>

#include "kiv/popup/Popup.h"
#include "model/ladder/LadderMainInfo.h"
#include "node/SelectableSlot.h"

namespace dugout {

class LadderSelectGroupPopupDelegate {
public:
    virtual ~LadderSelectGroupPopupDelegate() = default;
    // Called after OK, with a group that is not null and whose code differs from the one the popup
    // was opened with.
    virtual void onGroupSelected(std::shared_ptr<LadderGroup> group) = 0;
};

class LadderSelectGroupPopupSlot : public SelectableSlot {
public:
    static LadderSelectGroupPopupSlot* create(std::shared_ptr<LadderGroup> group, bool selected) {
        return make<LadderSelectGroupPopupSlot>(std::move(group), selected);
    }
    bool init(std::shared_ptr<LadderGroup> group, bool selected);

    const std::shared_ptr<LadderGroup>& getGroup() const { return group_; }

protected:
    std::string describe(NodeContext& ctx) const override;

private:
    std::shared_ptr<LadderGroup> group_;
};

// The groups of a board, to look at another one.
class LadderSelectGroupPopup : public Popup {
public:
    static LadderSelectGroupPopup* create(LadderGroupList groups, std::string currentCode,
                                          LadderSelectGroupPopupDelegate* delegate) {
        return make<LadderSelectGroupPopup>(std::move(groups), std::move(currentCode), delegate);
    }
    bool init(LadderGroupList groups, std::string currentCode, LadderSelectGroupPopupDelegate* delegate);

private:
    void onSlotClick(Node* sender);
    void onOkBtnClick();

    LadderGroupList groups_;
    std::string currentCode_;
    // May be null, in which case OK only closes; otherwise it has to stay alive until the popup is
    // done.
    LadderSelectGroupPopupDelegate* delegate_ = nullptr;
    // Null until a group matches currentCode_ or a slot is clicked.
    std::shared_ptr<LadderGroup> selected_;
};

}  // namespace dugout
