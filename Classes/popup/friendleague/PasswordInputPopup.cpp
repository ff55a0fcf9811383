/*
 * Collects a password and passes it to a delegate, which decides what to do with it. The popup
 * closes on OK whatever was typed, and the delegate is called after that.
 */
#include "popup/friendleague/PasswordInputPopup.h"

#include "kiv/node/KivTextField.h"
#include "popup/PopupParts.h"

namespace dugout {
namespace {

constexpr int kTextFieldTag = 20405;

}  // namespace

bool PasswordInputPopup::init(PasswordInputPopupDelegate* delegate) {
    if (!Popup::init(true, 0, kCloseOnBack)) return false;
    delegate_ = delegate;
    NodeContext ctx;
    ctx.putInt("priority", getPriorityForMenu());
    ctx.putHandler("okBtnHandler", {this, &PasswordInputPopup::onOkClick});
    ctx.putHandler("cancelBtnHandler", {this, [this] { hide(); }});
    ctx.putInt("textFieldTag", kTextFieldTag);
    // Typed afresh each time: the field never offers what was typed before.
    ctx.putHandler("textFieldHandler", {this, [this] {
                                            if (auto* field = findNode<KivTextField>(kTextFieldTag))
                                                field->attachWithIMEAndSelfDelegate();
                                        }});
    applyLayout("enterPasswordPopup", &ctx);
    return true;
}

void PasswordInputPopup::onOkClick() {
    const std::string text = fieldText(this, kTextFieldTag);
    // Text and delegate are copied to locals first, so nothing has to be read from this popup once
    // hide() has run.
    const Weak<PasswordInputPopupDelegate> delegate = delegate_;
    hide();
    // The weak reference tests false if the delegate is gone by now, and the password is then
    // dropped.
    if (!text.empty() && delegate) delegate->onPasswordInput(text);
}

}  // namespace dugout
