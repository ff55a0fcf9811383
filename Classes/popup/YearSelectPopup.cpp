/*
 * Lets the player toggle years and hands the resulting option to a delegate. The toggles mirror
 * option_, which decides whether a change is allowed. Accepted changes are saved at once, so
 * cancelling does not undo them.
 */
#include "popup/YearSelectPopup.h"

#include "kiv/node/ToggleButton.h"
#include "model/YearSelectOption.h"

namespace dugout {
namespace {

constexpr int kYearSelectMenuTag = 622145;

}  // namespace

bool YearSelectPopup::init(YearSelectPopupDelegate* delegate) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    delegate_ = delegate;
    option_ = std::make_shared<YearSelectOption>();
    // A stored choice that does not pass validation is replaced before the toggles are set from
    // it.
    if (!option_->validate()) option_->reset();

    NodeContext ctx;
    ctx.putInt("yearSelectMenuTag", kYearSelectMenuTag);
    ctx.putHandler("yearBtnHandler", {this, &YearSelectPopup::onYearBtnClick});
    ctx.putHandler("okBtnHandler", {this, &YearSelectPopup::onOkBtnClick});
    ctx.putHandler("cancelBtnHandler", {this, &YearSelectPopup::hide});
    applyLayout("yearSelectPopup", &ctx);

    if (const Node* menu = findNode(kYearSelectMenuTag)) {
        for (Node* child : menu->getChildren()) {
            auto* toggle = dynamic_cast<ToggleButton*>(child);
            // getOption must return exactly 1 for the toggle to show as on.
            if (toggle) toggle->setOn(option_->getOption(toggle->getStrData()) == 1);
        }
    }
    return true;
}

void YearSelectPopup::onYearBtnClick(Node* sender) {
    auto* toggle = dynamic_cast<ToggleButton*>(sender);
    if (!toggle) return;
    if (option_->setOption(toggle->getStrData(), toggle->isOn())) {
        option_->save();
    } else {
        // The button has already flipped when this runs, so a refused change is flipped back to
        // match option_.
        toggle->setOn(!toggle->isOn());
    }
}

void YearSelectPopup::onOkBtnClick() {
    // An invalid choice leaves the popup open for the player to correct.
    if (!option_->validate()) return;
    hide();
    if (delegate_) delegate_->onSendSelectedYearInfo(option_);
}

}  // namespace dugout
