/*
 * Builds a grid with one slot per refill item and sends a use or a buy request when a slot's
 * button is tapped. The owned count decides both what the slot shows and which request goes out.
 * Replies to both kinds of request come back to this popup, success to process and failure to
 * processError.
 */
#include "popup/BuyRefillItemPopup.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "kiv/layer/GridLayer.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/ui/UIManager.h"
#include "model/Item.h"
#include "util/ItemReplies.h"

namespace dugout {

namespace {

constexpr int kListTag = 20343;

}  // namespace

bool BuyRefillItemPopup::init(const std::string& layout, const std::shared_ptr<Team>& team, Items items,
                              OwnedCounts ownedCounts) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    GameContext::getInstance()->updateTeam(team, false);
    items_ = std::move(items);
    ownedCounts_ = std::move(ownedCounts);

    NodeContext ctx;
    ctx.putHandler("okBtnHandler", {this, &BuyRefillItemPopup::onCloseClick});
    ctx.putInt("listTag", kListTag);
    ctx.putBool("isEmpty", items_.empty());
    applyLayout(layout, &ctx);

    if (auto* grid = findNode<GridLayer>(kListTag)) {
        NodeList slots;
        for (const auto& item : items_) {
            if (Node* slot = buildSlot(*item)) slots.push_back(slot);
        }
        grid->addNodes(slots);
    }
    return true;
}

Node* BuyRefillItemPopup::buildSlot(const Item& item) {
    NodeContext ctx;
    // The path may also be the literal text "null", which counts as no picture; existImg is then
    // left unset.
    if (!item.imgPath.empty() && item.imgPath != "null") {
        ctx.putInt("existImg", 1);
        ctx.putStr("imgPath", item.imgPath);
    }
    ctx.putStr("name", item.name);
    ctx.putIntAsStr("price", item.getPrice());
    ctx.putBool("isAp", !item.cashPayment);
    ctx.putInt("itemId", item.itemId);
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putBool("isBuyable", item.buyable);
    // The handler keeps a reference to the item, which lives as long as items_ holds it, so items_
    // must stay unchanged while the slots exist.
    ctx.putHandler("buyBtnHandler", {this, [this, &item] { onBuyClick(item); }});
    if (const int count = ownedCount(item); count > 0) {
        ctx.putInt("hasItem", 1);
        ctx.putIntAsStr("itemCnt", count);
    }
    return UIManager::sharedManager()->getNode("refillItemSlot", &ctx);
}

int BuyRefillItemPopup::ownedCount(const Item& item) const {
    // A code that is missing from the map counts as 0, so such an item is bought.
    const auto owned = ownedCounts_.find(item.itemAttrCode);
    return owned != ownedCounts_.end() ? owned->second : 0;
}

void BuyRefillItemPopup::onBuyClick(const Item& item) {
    if (ownedCount(item) > 0) {
        GameApi::useItem(item.itemAttrCode, {this}).send();
    } else {
        GameApi::buyItem(item.itemId, {this}).send();
    }
}

void BuyRefillItemPopup::process(const JSONNode& data) {
    processItemBuy(data);
}

bool BuyRefillItemPopup::processError(const std::string& resultCode, const JSONNode&) {
    // Goes first, so that the alert below is not among the popups it closes.
    hideAll();
    if (resultCode != "NOT_EXIST_TEAM_ITEM") return false;
    UIAlertPopup::popup("notExistTeamItemPopup");
    return true;
}

}  // namespace dugout
