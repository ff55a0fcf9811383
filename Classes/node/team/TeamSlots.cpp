/*
 * Fills the layouts of two kinds of slot, one for an inventory item and one for a badge.
 */
#include "node/team/TeamSlots.h"

#include "kiv/ui/NodeContext.h"
#include "kiv/ui/UIManager.h"
#include "model/Inventory.h"
#include "model/TeamDetailInfo.h"

namespace dugout {

bool InventorySlot::init(const std::string& category, std::shared_ptr<TeamItem> item, bool used) {
    item_ = std::move(item);
    NodeContext ctx;
    ctx.putBool("isUsed", used);
    ctx.putStr("cat", category);
    // Without an item the keys about it are left out and init still succeeds: an empty place is
    // valid.
    if (item_) {
        ctx.putInt("isExist", 1);
        ctx.putIntAsStr("cnt", item_->cnt);
        ctx.putStr("imgPath", item_->imgPath);
        ctx.putStr("name", item_->name);
    }
    UIManager::sharedManager()->apply(this, used ? "inventorySlot_used" : "inventorySlot", &ctx);
    return true;
}

bool BadgeListSlot::init(std::shared_ptr<TeamBadge> badge, bool selected) {
    badge_ = std::move(badge);
    // describe dereferences the badge, so it is stored and checked before the base class starts.
    return badge_ && SelectableSlot::init(selected);
}

std::string BadgeListSlot::describe(NodeContext& ctx) const {
    ctx.putStr("badgeCode", badge_->badgeCode);
    return "badgeListSlot";
}

}  // namespace dugout
