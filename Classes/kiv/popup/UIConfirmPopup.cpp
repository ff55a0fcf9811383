/*
 * Gives OK directly to the caller's handler, while cancel and the back key go through
 * `onCloseClick`. From the end of `init` until `onExit` the popup also listens for
 * kCloseConfirmPopups, which hides it without running the cancel handler.
 */
#include "kiv/popup/UIConfirmPopup.h"

namespace dugout {

UIConfirmPopup* UIConfirmPopup::popup(const std::string& layout, MenuHandler onOk, NodeContext* ctx,
                                      MenuHandler onCancel) {
    return make<UIConfirmPopup>(layout, std::move(onOk), ctx, std::move(onCancel));
}

bool UIConfirmPopup::init(const std::string& layout, MenuHandler onOk, NodeContext* ctx, MenuHandler onCancel) {
    if (!Popup::init(true)) return false;
    onCancel_ = std::move(onCancel);
    NodeContext empty;
    if (!ctx) ctx = &empty;
    ctx->putHandler("okBtnHandler", std::move(onOk));
    ctx->putHandler("cancelBtnHandler", {this, &UIConfirmPopup::onCloseClick});
    applyLayout(layout, ctx);
    MsgManager::getInstance()->subscribe(MsgId::kCloseConfirmPopups, this, &UIConfirmPopup::onMsg);
    return true;
}

void UIConfirmPopup::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    Popup::onExit();
}

void UIConfirmPopup::onMsg(const Msg& /*msg*/) {
    hide();
}

void UIConfirmPopup::onBackBtnClick(Node* /*sender*/) {
    onCloseClick(nullptr);
}

void UIConfirmPopup::onCloseClick(Node* sender) {
    // Runs before `hide`, which may release the popup and `onCancel_` with it.
    onCancel_(sender);
    hide();
}

}  // namespace dugout
