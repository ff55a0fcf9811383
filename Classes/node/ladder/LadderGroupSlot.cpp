/*
 * Fills the context for one ladder group's slot and picks which of three layouts draws it. The
 * slot holds a pointer to the group and no copy, so its getters, its drawing and its reward button
 * all read the group's values as they are at that moment.
 */
#include "node/ladder/LadderGroupSlot.h"

#include "kiv/layer/TouchPriority.h"
#include "kiv/ui/NodeContext.h"
#include "kiv/util/KivUtils.h"
#include "model/ladder/LadderMainInfo.h"
#include "popup/ladder/LadderRewardInfoPopup.h"

namespace dugout {

void putGroupName(NodeContext& ctx, const std::string& name) {
    // "Rising Star League" gives "Rising" and "Star", and the third word is not shown. For a name
    // of one word, "name2" is not put at all.
    const std::vector<std::string> words = KivUtils::split(name, ' ');
    if (!words.empty()) ctx.putStr("name1", words[0]);
    if (words.size() > 1) ctx.putStr("name2", words[1]);
}
namespace {}  // namespace

bool LadderGroupSlot::init(const LadderGroup& group) {
    group_ = &group;
    return SelectableSlot::init(false);
}

bool LadderGroupSlot::isJoinable() const {
    return group_->joinable;
}

const std::string& LadderGroupSlot::getLadderGroupCode() const {
    return group_->ladderGroupCode;
}

std::string LadderGroupSlot::describe(NodeContext& ctx) const {
    putGroupName(ctx, group_->name);
    ctx.putIntAsStr("maxGrade", group_->maxGrade);
    ctx.putStr("maxGradeName", group_->maxGradeName);
    if (group_->isNClass()) {
        ctx.putIntAsStr("joinableCnt", group_->joinableCnt);
    } else {
        ctx.putIntAsStr("minGrade", group_->minGrade);
        ctx.putStr("minGradeName", group_->minGradeName);
        ctx.putInt("groupState", group_->groupState);
    }
    ctx.putInt("priority", touch_priority::kRow);
    // Drawing is const; the slot itself stays what it was.
    auto* self = const_cast<LadderGroupSlot*>(this);
    ctx.putHandler("rewardBtnHandler", {self, [group = group_] { LadderRewardInfoPopup::create(*group); }});
    // The lock is tested first, so a newcomers' group that cannot be joined gets the locked layout
    // too, with "joinableCnt" in its context instead of the minimum grade and "groupState".
    if (!group_->joinable) return "ladderGroupSlot_lock";
    return group_->isNClass() ? "ladderGroupSlot_NClass" : "ladderGroupSlot";
}

}  // namespace dugout
