#pragma once

#include <string>

#include "kiv/popup/Popup.h"

namespace dugout {

// A plain text with an OK button. It can be shown from the title screen on.
class CommonPopup : public Popup {
public:
    static CommonPopup* create(const std::string& msg) { return make<CommonPopup>(msg); }
    bool init(const std::string& msg);

    void onBackBtnClick(Node* sender) override { onCloseClick(sender); }

protected:
    void show(const std::string& msg, bool isQuit, NodeContext& ctx);
};

}  // namespace dugout
