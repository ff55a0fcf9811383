/*
 * Asks how a skill change is to be paid for and hands the answer to a delegate, sending no request
 * itself. init opens the ticket page when the price has tickets and the cash page otherwise;
 * cancelling the ticket page falls back to the cash page, and cancelling there closes the popup.
 * Both pages end in choose, which passes on a ticket number, or 0 for cash.
 */
#include "popup/training/SkillChangePopup.h"

#include "kiv/layer/GridLayer.h"
#include "kiv/ui/UIManager.h"
#include "model/training/GrowthPrices.h"

namespace dugout {
namespace {

constexpr int kListTag = 20387;

}  // namespace

bool SkillChangePopup::init(std::shared_ptr<SkillPrice> price, SkillChangePopupDelegate* delegate) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    price_ = std::move(price);
    delegate_ = delegate;
    // Both pages read price_ without a check, so a null price has to end here.
    if (!price_) return false;
    if (price_->hasTickets()) {
        showTicketPage();
    } else {
        showCashPage();
    }
    return true;
}

void SkillChangePopup::showCashPage() {
    removeContents();
    NodeContext ctx;
    ctx.putIntAsStr("cash", price_->cash);
    ctx.putHandler("okBtnHandler", {this, [this] { choose(0); }});
    ctx.putHandler("cancelBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("skillChangeConfirm_paid", &ctx);
}

void SkillChangePopup::showTicketPage() {
    removeContents();
    NodeContext ctx;
    ctx.putInt("listTag", kListTag);
    ctx.putHandler("cancelBtnHandler", {this, &SkillChangePopup::showCashPage});
    // Its cancel button leads to the cash page, so leaving takes a button of its own.
    ctx.putHandler("closeBtnHandler", {this, &Popup::onCloseClick});
    applyLayout("skillChangeConfirm_useItem", &ctx);

    auto* grid = findNode<GridLayer>(kListTag);
    if (!grid) return;
    NodeList slots;
    for (const auto& item : price_->items) {
        NodeContext slot;
        if (!item->imgPath.empty()) {
            slot.putInt("existImg", 1);
            slot.putStr("imgPath", item->imgPath);
        }
        // An item with a count of 0 still gets its slot, only without hasItem, a count or a
        // handler.
        if (item->count > 0) {
            slot.putInt("hasItem", 1);
            slot.putInt("priority", getPriorityForMenu());
            slot.putIntAsStr("itemCnt", item->count);
            slot.putInt("itemId", item->no);
            // The layout gives the button the ticket's number as its tag.
            slot.putHandler("useBtnHandler", {this, [this](Node* sender) { choose(sender ? sender->getTag() : 0); }});
        }
        if (Node* node = UIManager::sharedManager()->getNode("skillChangeConfirm_slot", &slot)) slots.push_back(node);
    }
    grid->addNodes(slots);
}

void SkillChangePopup::choose(int ticketNo) {
    // Taken before hide, which may free the popup and delegate_ with it. The handle is weak, so a
    // delegate that has gone by then is skipped.
    const Weak<SkillChangePopupDelegate> delegate = delegate_;
    hide();
    if (delegate) delegate->onSkillChangeConfirm(ticketNo);
}

}  // namespace dugout
