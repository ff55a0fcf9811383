#pragma once

#include "kiv/popup/Popup.h"

namespace dugout {

// A popup with one button, which its layout binds to "okBtnHandler". The back key acts as that button.
// With a message or a handler it stays open after OK: whoever hears of it closes it.
class UIAlertPopup : public Popup {
public:
    static UIAlertPopup* popup(const std::string& layout, NodeContext* ctx = nullptr, bool dimmed = true);
    // OK queues the message `msgId`, unless that is 0.
    static UIAlertPopup* create(const std::string& layout, int msgId, NodeContext* ctx = nullptr, bool dimmed = true);
    static UIAlertPopup* create(const std::string& layout, MenuHandler onOk, NodeContext* ctx = nullptr);
    bool init(const std::string& layout, int msgId, NodeContext* ctx, bool dimmed);

    void setOkBtnSelector(MenuHandler onOk) { onOk_ = std::move(onOk); }
    void onOkBtnClick(Node* sender);
    void onBackBtnClick(Node* sender) override;

private:
    int msgId_ = 0;
    MenuHandler onOk_;
};

}  // namespace dugout
