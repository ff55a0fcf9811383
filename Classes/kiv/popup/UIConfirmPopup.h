#pragma once

#include "kiv/msg/MsgManager.h"
#include "kiv/popup/Popup.h"

namespace dugout {

// A dimmed popup whose layout binds "okBtnHandler" and "cancelBtnHandler". Cancel and the back key close it; after OK
// it stays open for the handler to close.
class UIConfirmPopup : public Popup, public MsgListenerProtocol {
public:
    static UIConfirmPopup* popup(const std::string& layout, MenuHandler onOk, NodeContext* ctx = nullptr,
                                 MenuHandler onCancel = {});
    bool init(const std::string& layout, MenuHandler onOk, NodeContext* ctx, MenuHandler onCancel);

    void onBackBtnClick(Node* sender) override;
    void onCloseClick(Node* sender) override;
    void onExit() override;

private:
    void onMsg(const Msg& msg);

    MenuHandler onCancel_;
};

}  // namespace dugout
