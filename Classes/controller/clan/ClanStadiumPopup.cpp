/*
 * Shows a list of stadiums, keeps the one chosen and reports it to a delegate when OK is pressed.
 * The base popup runs the sequence of context, layout and list, and lets a subclass add context
 * values, name another layout and intercept OK. The change popup uses this to show a price and ask
 * for confirmation before the same closing step, choose(), runs.
 */
#include "controller/clan/ClanStadiumPopup.h"

#include "kiv/popup/UIConfirmPopup.h"
#include "kiv/ui/NodeContext.h"
#include "util/ListUtils.h"

namespace dugout {

// The stadium is stored and checked before the base init, because describe() reads it without a
// check of its own.
bool ClanStadiumPopupSlot::init(std::shared_ptr<Stadium> stadium, bool selected) {
    stadium_ = std::move(stadium);
    return stadium_ && SelectableSlot::init(selected);
}

std::string ClanStadiumPopupSlot::describe(NodeContext& ctx) const {
    ctx.putStr("stadiumName", stadium_->stadiumName);
    ctx.putStr("region", stadium_->region);
    ctx.putIntAsStr("maxTeamCnt", stadium_->maxTeamCnt);
    return "clanStadiumPopupSlot";
}

bool ClanStadiumPopup::init(StadiumList stadiums, int selectedId, ClanStadiumPopupDelegate* delegate,
                            bool isOtherSelect) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    stadiums_ = std::move(stadiums);
    delegate_ = delegate;
    NodeContext ctx;
    ctx.putInt("isOtherSelect", isOtherSelect);
    // A virtual call, so a subclass must have set the members its override reads before it calls
    // this init. The list is filled only after the layout, since initList looks up its node by
    // tag.
    initContext(ctx);
    applyLayout(getPopupName(), &ctx);
    initList(selectedId);
    return true;
}

void ClanStadiumPopup::initContext(NodeContext& ctx) {
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putInt("listTag", kListTag);
    ctx.putInt("touchPriority", getPriorityForMenu() + 1);
    ctx.putHandler("touchHandler", {this, &ClanStadiumPopup::onSlotClick});
    ctx.putHandler("okBtnHandler", {this, [this] { onOkBtnClick(); }});
    ctx.putHandler("cancelBtnHandler", {this, &ClanStadiumPopup::onCloseClick});
}

void ClanStadiumPopup::initList(int selectedId) {
    fillList(findNode(kListTag), stadiums_, [&](const std::shared_ptr<Stadium>& stadium) {
        const bool selected = stadium->stadiumId == selectedId;
        // If no stadium has the given id, selected_ stays null until a slot is clicked, and OK
        // then hands null to the delegate.
        if (selected) selected_ = stadium;
        return ClanStadiumPopupSlot::create(stadium, selected);
    });
}

void ClanStadiumPopup::onSlotClick(Node* sender) {
    auto* slot = dynamic_cast<ClanStadiumPopupSlot*>(sender);
    if (!slot) return;
    selected_ = slot->getStadium();
    slot->selectAlone();
}

void ClanStadiumPopup::onOkBtnClick() {
    choose();
}

void ClanStadiumPopup::choose() {
    // Choice and delegate are copied to locals first, because hide() may end this popup's life;
    // nothing after it touches a member.
    const std::shared_ptr<Stadium> chosen = selected_;
    ClanStadiumPopupDelegate* delegate = delegate_;
    hide();
    if (delegate) delegate->onStadiumSelected(chosen);
}

bool ClanStadiumChangePopup::init(StadiumList stadiums, int currentStadiumId, int price,
                                  ClanStadiumPopupDelegate* delegate) {
    // Both values are set before the base init, which calls initContext and there reads price_.
    currentStadiumId_ = currentStadiumId;
    price_ = price;
    return ClanStadiumPopup::init(std::move(stadiums), currentStadiumId, delegate, false);
}

void ClanStadiumChangePopup::initContext(NodeContext& ctx) {
    ClanStadiumPopup::initContext(ctx);
    ctx.putIntAsStr("price", price_);
}

// Staying where the clan is only closes.
void ClanStadiumChangePopup::onOkBtnClick() {
    // Having chosen nothing is treated like staying: the popup closes without a confirmation and
    // the delegate is not called.
    if (!selected() || selected()->stadiumId == currentStadiumId_) return hide();
    NodeContext ctx;
    ctx.putStr("stadiumName", selected()->stadiumName);
    ctx.putIntAsStr("price", price_);
    UIConfirmPopup::popup("changeStadiumConfirm", {this, &ClanStadiumChangePopup::onChangeConfirm}, &ctx);
}

void ClanStadiumChangePopup::onChangeConfirm() {
    // The confirmation lies on top of this popup and has to go first; choose() then hides this one
    // and reports the stadium.
    Popup::hideTopMost();
    choose();
}

}  // namespace dugout
