/*
 * The factories lead to one `init`, which puts `onOkBtnClick` into the context before the layout
 * is built, so that the button can bind to it. A press or the back key ends there, and a message
 * id goes ahead of a handler, which goes ahead of closing.
 */
#include "kiv/popup/UIAlertPopup.h"

#include "kiv/msg/MsgManager.h"

namespace dugout {

UIAlertPopup* UIAlertPopup::popup(const std::string& layout, NodeContext* ctx, bool dimmed) {
    return create(layout, 0, ctx, dimmed);
}

UIAlertPopup* UIAlertPopup::create(const std::string& layout, int msgId, NodeContext* ctx, bool dimmed) {
    return make<UIAlertPopup>(layout, msgId, ctx, dimmed);
}

UIAlertPopup* UIAlertPopup::create(const std::string& layout, MenuHandler onOk, NodeContext* ctx) {
    UIAlertPopup* alert = popup(layout, ctx);
    // Setting the handler after the layout is built is early enough, because `onOkBtnClick` reads
    // `onOk_` at the press.
    if (alert) alert->setOkBtnSelector(std::move(onOk));
    return alert;
}

bool UIAlertPopup::init(const std::string& layout, int msgId, NodeContext* ctx, bool dimmed) {
    if (!Popup::init(dimmed)) return false;
    msgId_ = msgId;
    NodeContext empty;
    if (!ctx) ctx = &empty;
    ctx->putHandler("okBtnHandler", {this, &UIAlertPopup::onOkBtnClick});
    applyLayout(layout, ctx);
    return true;
}

void UIAlertPopup::onOkBtnClick(Node* sender) {
    if (msgId_ != 0) {
        MsgManager::getInstance()->publishDelayMsg(msgId_);
    } else if (onOk_) {
        onOk_(sender);
    } else {
        hide();
    }
}

void UIAlertPopup::onBackBtnClick(Node* /*sender*/) {
    onOkBtnClick(nullptr);
}

}  // namespace dugout
