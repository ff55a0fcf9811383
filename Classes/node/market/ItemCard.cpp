/*
 * Draws a shop item with its price, lock and timed bonus, and leads a touch through the confirm
 * popup and the purchase request to the result popup. `setContext` feeds the card and both popups,
 * so they show the same name and amounts. Whether the bonus still runs is asked of the clock anew
 * at each step and not stored in the card.
 */
#include "node/market/ItemCard.h"

#include "api/GameApi.h"
#include "core/GameContext.h"
#include "engine/input/Menu.h"
#include "kiv/popup/UIAlertPopup.h"
#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/FactoryRegister.h"
#include "kiv/util/KivUtils.h"
#include "model/Team.h"
#include "node/Countdown.h"
#include "util/ItemReplies.h"
#include "util/LayoutUtils.h"
#include "util/ViewUtils.h"

namespace dugout {
namespace {

constexpr int kBonusRemainTimeLabelTag = 20169;

// Makes the card available under the element name "itemCard". Without an "item" argument there is
// no node.
const FactoryRegister kElement("itemCard", [](NodeArgs& args) -> Node* {
    const Item* item = args.getPtr<Item>("item");
    return item ? ItemCard::create(*item, Menu::kTouchPriority) : nullptr;
});

}  // namespace

ItemCard::ItemCard(const Item& item, int priority) : item_(item), priority_(priority) {
    refresh();
}

int64_t ItemCard::bonusRemainingMs() const {
    const int64_t now = GameContext::getInstance()->getTime();
    // Never negative: an end date already past is raised to now, which leaves 0. With the end at
    // 5000 and the time at 3000, 2000 remain.
    return item_.bonus ? std::max(item_.bonusEndDate, now) - now : 0;
}

void ItemCard::refresh() {
    NodeContext ctx;
    setContext(ctx);
    ctx.putInt("priority", priority_);
    ctx.putHandler("touchHandler", {this, &ItemCard::onClick});
    ctx.putStr("descr", item_.descr);
    putImage(ctx, item_.imgPath);
    ctx.putInt("isHit", item_.hit);
    if (!item_.buyable) {
        ctx.putInt("isLock", 1);
        ctx.putStr("gradeName", item_.gradeName);
    }
    const bool showsBonus = bonusRemainingMs() > 0;
    if (showsBonus) {
        ctx.putInt("isBonus", 1);
        ctx.putInt("bonusRemainTimeLabelTag", kBonusRemainTimeLabelTag);
        ctx.putStr("bonusRemainTime", daysOrTimeLeft(bonusRemainingMs()));
    }
    rebuildInPlace(this, "storeItem", ctx);
    // Comes after the rebuild because `showBonusTime` writes to the label that the rebuild makes.
    if (showsBonus) Countdown::attach(this, item_.bonusEndDate, {this, &ItemCard::showBonusTime});
}

// What the card and its popups all show.
void ItemCard::setContext(NodeContext& ctx) const {
    ctx.putStr("name", item_.name);
    ctx.putInt("isAp", !item_.cashPayment);
    ctx.putStr("price", KivUtils::addCommas(item_.getPrice()));
    ctx.putStr("bonusAmount", KivUtils::addCommas(item_.bonusAmount));
}

// The card is built again without its bonus once the time is up.
void ItemCard::showBonusTime(int64_t remainingMs) {
    // `refresh` asks the clock again. With no time left it puts no bonus label and attaches no
    // further countdown.
    if (remainingMs <= 0) return refresh();
    setLabelText(this, kBonusRemainTimeLabelTag, daysOrTimeLeft(remainingMs));
}

void ItemCard::onClick() {
    // A locked card stays touchable but does nothing, so no confirm popup opens for it.
    if (!item_.buyable) return;
    NodeContext ctx;
    setContext(ctx);
    UIConfirmPopup::popup(bonusRemainingMs() > 0 ? "itemBonusBuyConfirm" : "itemBuyConfirm",
                          {this, &ItemCard::onBuyConfirm}, &ctx);
}

void ItemCard::onBuyConfirm() {
    Popup::hideTopMost();
    // `withBonus` is fixed when the request is made: a bonus that runs out before the reply comes
    // still gets the bonus result popup.
    const auto process = [this, withBonus = bonusRemainingMs() > 0](const JSONNode& data) {
        GameContext::getInstance()->updateTeam(std::make_shared<Team>(data["team"]), false);
        NodeContext ctx;
        setContext(ctx);
        putImage(ctx, item_.imgPath);
        UIAlertPopup::popup(withBonus ? "itemBonusBuyResultPopup" : "itemBuyResultPopup", &ctx);
    };
    GameApi::buyItem(item_.itemId, {this, process, &processItemBuyError}).send();
}

}  // namespace dugout
